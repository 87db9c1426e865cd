list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NamedObjects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenRects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionTrace.cpp
)
