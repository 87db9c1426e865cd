list(APPEND GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CloseButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompleteLevelPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FinalGameUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InGameOverlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InterstitialCounter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoseLevelPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlayButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PanelTweens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayAreaInsets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayButtonAnimation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UIHandler.cpp
)
