list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ContentParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLayout.cpp
)
