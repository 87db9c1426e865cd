#pragma once

#include <string>
#include <vector>

namespace app {

// The level files beside one level, in name order, for stepping to the next or previous one:
// every .json file of the folder but the index. Whether each one really is a level shows only
// when it is read.
class LevelFolder {
public:
    static constexpr const char* kIndexName = "index.json";

    explicit LevelFolder(const std::string& levelPath);

    const std::vector<std::string>& files() const { return files_; }
    // The file `steps` places after `from` (negative: before), wrapping round at the ends. A
    // `from` that is not among them (deleted since, say) counts as standing before the first.
    std::string Step(const std::string& from, int steps) const;

private:
    std::vector<std::string> files_;
};

}  // namespace app
