list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CurlWebClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Network.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScriptedWebClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemReachability.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemUrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Url.cpp
)
