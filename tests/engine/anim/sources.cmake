list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShippedControllersTest.cpp
)
