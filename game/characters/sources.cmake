list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Cloud.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShowPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkinChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToiletEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitAnimator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitCollisionHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitMovement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitSound.cpp
)
