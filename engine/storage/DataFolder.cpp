#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path HomeFolder() {
    if (const std::string_view home = Environment("HOME"); !home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path ChooseDataFolder() {
    if (const std::string_view chosen = Environment("LOOLINES_DATA_DIR"); !chosen.empty()) {
        std::error_code ignored;
        const std::filesystem::path absolute = std::filesystem::absolute(chosen, ignored);
        return absolute.empty() ? std::filesystem::path(chosen) : absolute;
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and to be ignored.
    if (const std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "loolines";
    return HomeFolder() / ".local" / "share" / "loolines";
}

}  // namespace

std::filesystem::path DataFolder() {
    const std::filesystem::path folder = ChooseDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot create the data folder {0}: {1}", folder, error.message());
    return folder;
}

}  // namespace engine
