list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlLibraries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlPointer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlMixerBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MixerDeviceOpening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkerDeviceOpening.cpp
)
list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BlendFill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirstFramePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OffscreenRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screenshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlOutsidePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlRenderDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgRasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleSpans.cpp
)
list(APPEND PLATFORM_SDL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SdlTextRasterizer.cpp
)
# The browser has no system fonts and its own WebGL: platform/web has its own FontLocator and
# OpenGlDrivers.
if(NOT EMSCRIPTEN)
  list(APPEND PLATFORM_SDL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/FontLocator.cpp ${CMAKE_CURRENT_LIST_DIR}/OpenGlDrivers.cpp)
endif()
