#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "loolines-audio-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        path_ = ::mkdtemp(buffer.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Writes a quiet 440 Hz tone as 16-bit mono PCM, with an extra chunk before the data (as many
// tools write one) so that readers must skip what they do not know. Returns the path.
inline std::string WriteToneWav(const std::filesystem::path& file, double seconds, int sampleRate = 8000) {
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * sampleRate));
    const std::uint32_t dataBytes = samples * 2;
    const std::string note = "made by a test";  // even length: no pad byte
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    PutLittle(out, 4 + (8 + 16) + (8 + static_cast<std::uint32_t>(note.size())) + (8 + dataBytes), 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out.write("note", 4);
    PutLittle(out, static_cast<std::uint32_t>(note.size()), 4);
    out.write(note.data(), static_cast<std::streamsize>(note.size()));
    out.write("data", 4);
    PutLittle(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * 3.14159265358979 * 440.0 * i / sampleRate);
        PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(wave * 3000.0)) & 0xFFFF, 2);
    }
    return file.string();
}

}  // namespace audio_test
