list(APPEND APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CandidateRunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Difficulty.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FairnessReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Polyline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RouteCombinations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RouteGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutePlanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideRoutes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SolutionFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Solver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitScribble.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WalkModel.cpp
)
