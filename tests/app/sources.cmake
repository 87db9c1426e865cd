list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoolinesBinaryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimCommandTest.cpp
)
