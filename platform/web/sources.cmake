list(APPEND PLATFORM_WEB_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BrowserStorage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchWebClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontLocator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GestureDeviceOpening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnlineReachability.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenGlDrivers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowUrlOpener.cpp
)
