list(APPEND ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoundsTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapeTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SphereCollider.cpp
)
# Its pimpl holds types of the file's anonymous namespace; inside a unity batch gcc takes that
# namespace for a header's and warns (subobject-linkage), so the file builds on its own.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
