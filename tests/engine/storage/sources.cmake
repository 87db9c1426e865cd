list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderLockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileWriterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreferenceStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileCrashTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileFailureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileTest.cpp
)
