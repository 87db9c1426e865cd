list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AuthorizeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeaderBoardButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeaderBoardSaver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeaderboardElement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LeaderboardView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerInfoLeaderboard.cpp
)
