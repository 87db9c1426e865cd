list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ContentParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameBoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameOutside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticlePresets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedOutside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupScene.cpp
)
