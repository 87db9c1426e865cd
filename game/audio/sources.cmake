list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Gamestopper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoaderSoundVolumeValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavedControlState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitcherSound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SwitcherSoundSlider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPause.cpp
)
