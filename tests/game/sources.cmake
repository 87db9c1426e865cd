# Each folder below lists its own tests; tests/CMakeLists.txt takes in every one of them.
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../support/PlayFixture.cpp
)
