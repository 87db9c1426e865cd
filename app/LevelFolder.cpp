/*
 * Reads a folder's level files once, at construction, into a sorted list; stepping is then
 * arithmetic on positions in that list, so files added later are not seen.
 */
#include "app/LevelFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

LevelFolder::LevelFolder(const std::string& levelPath) {
    fs::path folder = fs::path(levelPath).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".json" || path.filename() == kIndexName) continue;
        if (!entry.is_regular_file(error)) continue;
        files_.push_back(path.string());
    }
    std::ranges::sort(files_, {}, [](const std::string& path) { return fs::path(path).filename().string(); });
}

std::string LevelFolder::Step(const std::string& from, int steps) const {
    if (files_.empty()) return from;
    const auto count = static_cast<long>(files_.size());
    std::error_code error;
    const auto found = std::ranges::find_if(files_, [&](const std::string& path) { return fs::equivalent(path, from, error); });
    // When `from` is not found, forward steps count from -1 and backward ones from 0: a step of 1
    // gives the first file, a step of -1 the last.
    const long at = found == files_.end() ? (steps > 0 ? -1 : 0) : static_cast<long>(found - files_.begin());
    // A negative sum keeps its sign under %, so count is added before the second %: with 3 files,
    // -1 becomes 2.
    const long next = ((at + steps) % count + count) % count;
    return files_[static_cast<std::size_t>(next)];
}

}  // namespace app
