# Reading files into data: level files, scene layouts, configuration, the art catalogue.
list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameArt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JsonReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneLayout.cpp
)
