list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Launcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLaunch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WholeGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TryCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelSession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegionDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCommand.cpp
)
