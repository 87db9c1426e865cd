list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoolinesBinaryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimCommandTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerOrderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionRunnerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionCommandTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolStoresTest.cpp
)
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LevelSessionTest.cpp
)
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TryCommandTest.cpp
)
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PlayCommandTest.cpp
)
list(APPEND TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PointerScriptFuzzRegressionTest.cpp)
list(APPEND TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/HazardSimTest.cpp)
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindowKeysTest.cpp
)
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SheetCommandTest.cpp
)
