list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PngRowsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemNetworkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebClientTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../support/LoopbackServer.cpp
)
