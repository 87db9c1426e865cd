#pragma once

#include <string>

namespace testing_support {

// The fixture levels, scripts and sessions the tests run.
inline const std::string kFixtures = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/";
inline const std::string kFixtureLevels = kFixtures + "levels/";

}  // namespace testing_support
