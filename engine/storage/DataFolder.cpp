/*
 * Works out where the application's data lives and creates that folder. The chosen name sits in
 * one static shared by the setter and the lookup. Nothing else is cached: each DataFolder call
 * reads the environment and tries the creation again.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

// An unset variable and an empty one both give an empty view, so callers need one test. The view
// points into the environment and must not outlive a change to it.
std::string_view Environment(const std::string& name) {
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

std::optional<DataFolderName>& ChosenName() {
    static std::optional<DataFolderName> name;
    return name;
}

DataFolderName NameInUse() {
    if (!ChosenName()) {
        Log::Error("no data folder name was set; using \"data\"");
        // Storing the fallback keeps the error from being logged on every later call.
        ChosenName() = DataFolderName{"data", ""};
    }
    return *ChosenName();
}

// The password database serves processes started without HOME; the working folder is the last
// resort.
std::filesystem::path HomeFolder() {
    if (const std::string_view home = Environment("HOME"); !home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path ChooseDataFolder() {
    const DataFolderName name = NameInUse();
    if (const std::string_view chosen = Environment(name.environmentVariable); !chosen.empty()) {
        std::error_code ignored;
        // A relative value is resolved against the working folder: "data" under /work gives
        // /work/data.
        const std::filesystem::path absolute = std::filesystem::absolute(chosen, ignored);
        return absolute.empty() ? std::filesystem::path(chosen) : absolute;
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored.
    if (const std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / name.folder;
    return HomeFolder() / ".local" / "share" / name.folder;
}

}  // namespace

void SetDataFolderName(DataFolderName name) { ChosenName() = std::move(name); }

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = ChooseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot create the data folder {0}: {1}", folder, error.message());
    return folder;
}

}  // namespace engine
