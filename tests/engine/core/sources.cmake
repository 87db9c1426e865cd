list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EventTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InstanceRefTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifecycleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ObserverHooksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTest.cpp
)
