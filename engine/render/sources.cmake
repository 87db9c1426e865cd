list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LineRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OutsidePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParticleEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureBudget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RasterSizes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenColumn.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgCost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SvgSize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrailRenderer.cpp
)
