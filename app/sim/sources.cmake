list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LevelTracer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Simulation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TraceWriter.cpp
)
