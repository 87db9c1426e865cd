list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GooglePlayUpdateChecker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpdateManager.cpp
)
