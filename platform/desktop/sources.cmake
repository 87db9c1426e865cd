list(APPEND PLATFORM_DESKTOP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CurlLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurlWebClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemReachability.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemUrlOpener.cpp
)
