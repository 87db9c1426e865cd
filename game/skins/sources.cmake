list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CounterLevels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSkins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewSkinPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinCatalogueFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinSaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinScene.cpp
)
