#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Stores.h"

namespace testing_support {

// A fresh, empty data folder for one test: LOOLINES_DATA_DIR points at it and the process-wide
// stores reopen there. On destruction the previous setting comes back and the folder is removed.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loolines-data-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("LOOLINES_DATA_DIR")) previous_ = previous;
        ::setenv("LOOLINES_DATA_DIR", path_.c_str(), 1);
        engine::ResetStoresForTests();
    }
    ~TempDataFolder() {
        engine::ResetStoresForTests();
        if (previous_) {
            ::setenv("LOOLINES_DATA_DIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("LOOLINES_DATA_DIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace testing_support
