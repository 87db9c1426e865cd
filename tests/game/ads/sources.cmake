list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AdsManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HouseAdTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LaunchSequenceTest.cpp
)
