list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnimationAndSoundTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ContactTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditingTest.cpp
)
