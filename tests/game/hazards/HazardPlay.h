#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vec3.h"
#include "game/content/GameArt.h"
#include "game/hazards/Bang.h"
#include "tests/engine/audio/TestSound.h"
#include "tests/support/PlayFixture.h"

namespace hazard_test {

// The game's own assets, seen through a temporary folder whose roar and explosion are one-second
// tones: a sound that was played can then be seen playing, whether or not the real clips exist.
// Build it before the level, which reads the assets folder as it is made.
class ToneAssets {
public:
    ToneAssets() {
        namespace fs = std::filesystem;
        const fs::path real = fs::absolute(game::AssetsRoot());
        fs::create_directories(folder_.path() / "sound");
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(real, ignored)) {
            if (entry.path().filename() != "sound") fs::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(real / "sound", ignored)) {
            fs::create_symlink(entry.path(), folder_.path() / "sound" / entry.path().filename());
        }
        for (const char* name : {"roar.wav", "explosion.wav"}) {
            fs::remove(folder_.path() / "sound" / name);
            audio_test::WriteToneWav(folder_.path() / "sound" / name, 1.0);
        }
        if (const char* previous = std::getenv("LOOLINES_ASSETS_DIR")) previous_ = previous;
        ::setenv("LOOLINES_ASSETS_DIR", folder_.path().c_str(), 1);
    }
    ~ToneAssets() {
        if (previous_) {
            ::setenv("LOOLINES_ASSETS_DIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("LOOLINES_ASSETS_DIR");
        }
    }
    ToneAssets(const ToneAssets&) = delete;
    ToneAssets& operator=(const ToneAssets&) = delete;

private:
    audio_test::TempFolder folder_;
    std::optional<std::string> previous_;
};

inline std::vector<game::Bang*> Bangs(testing_support::PlayFixture& play) {
    return play.runtime().world().FindObjectsOfType<game::Bang>();
}

inline engine::Vec2 Flat(const engine::Vec3& v) { return {v.x, v.y}; }

}  // namespace hazard_test
