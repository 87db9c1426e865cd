#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The format and length of a RIFF/WAVE file, read without its samples, so that a back end with
// no device still knows how long a clip lasts.
struct WavHeader {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t dataBytes = 0;

    double duration() const { return byteRate == 0 ? 0.0 : static_cast<double>(dataBytes) / byteRate; }

    // Empty (with the reason in *error, when given) for a missing or malformed file.
    static std::optional<WavHeader> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
