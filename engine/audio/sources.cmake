list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AudioMixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullAudioBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WavHeader.cpp
)
