list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TweenLifetimeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenSequenceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenTargetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenTimingTest.cpp
)
