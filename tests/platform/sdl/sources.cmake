list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BlendFillTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FirstFramePicturesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenGlDriversTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleSpansTest.cpp
)
