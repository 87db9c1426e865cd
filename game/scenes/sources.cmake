# Assembling scenes from data: the level and line templates, the start-up and game scenes, the
# boot that registers them and the outside world they are handed.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameBoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameOutside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSceneBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticlePresets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedOutside.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartupScene.cpp
)
