# Each folder below lists its own tests; tests/CMakeLists.txt takes in every one of them.
