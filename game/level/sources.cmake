list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BeyondBarrierDrawMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DefaultDrawMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawLineMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameStateHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitMarks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelIndexSaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnerLines.cpp
)
