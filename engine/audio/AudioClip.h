#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace engine {

// A sound loaded by an audio back end. Back ends derive from it to keep their own sample data;
// the engine only needs where it came from and how long it lasts.
class AudioClip {
public:
    AudioClip(std::string path, double durationSeconds) : path_(std::move(path)), duration_(durationSeconds) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    // The file name without folder and extension: "win" for "assets/sound/win.wav".
    std::string name() const { return std::filesystem::path(path_).stem().string(); }
    double duration() const { return duration_; }

private:
    std::string path_;
    double duration_;
};

}  // namespace engine
