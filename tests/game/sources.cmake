foreach(subsystem level characters hazards ui skins audio ads remote social content)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${subsystem}/sources.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/${subsystem}/sources.cmake)
  endif()
endforeach()
list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../support/PlayFixture.cpp
)
