list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StoredChoiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AwardTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CatalogueFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinSceneFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinsSessionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WholeGameTest.cpp
)
