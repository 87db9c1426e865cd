list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutsidePicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleEffectTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderOrderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererAdvanceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderTestScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlRenderDeviceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RasterSizesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRendererTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgCostTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgSizeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrailRendererTest.cpp
)
