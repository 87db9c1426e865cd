list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateCheckTest.cpp
)
