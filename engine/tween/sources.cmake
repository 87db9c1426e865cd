list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Easing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatTween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PathTween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RotationTween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TransformTween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenHandle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenSequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VectorTween.cpp
)
