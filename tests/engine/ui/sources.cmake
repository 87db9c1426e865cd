list(APPEND TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PointerRoutingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiDocsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UiRenderTest.cpp
)
