list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlLibraries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlPointer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlMixerBackend.cpp
)
list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OffscreenRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenGlDrivers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlOutsidePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlRenderDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgRasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleSpans.cpp
)
list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FontLocator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlTextRasterizer.cpp
)
