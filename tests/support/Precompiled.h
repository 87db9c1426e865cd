#pragma once

// Headers nearly every test reads, parsed once per build instead of once per test file. Only
// headers from outside the project belong here: a project header would rebuild every test on
// each change to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
