#pragma once

#include <stdexcept>
#include <string>

namespace testing_support {

// The object a test goes on with: a missing one ends the test as a failure (the exception is
// reported by the test runner) instead of a crash through a null pointer.
template <class T>
T& Found(T* object, const char* what = "object") {
    if (object == nullptr) throw std::logic_error(std::string("missing ") + what);
    return *object;
}

}  // namespace testing_support
