list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoundsTableTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsQueryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapeTouchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriggerContactTest.cpp
)
