/*
 * Walks the chunks of a RIFF/WAVE file to find its format and its data size. Read checks the
 * 12-byte opening, then takes chunks in file order, skipping unknown ones, until the data chunk
 * ends the search. The format chunk has to come before it, since the duration needs the byte rate.
 * Each failure returns through Fail as an empty optional.
 */
#include "engine/audio/WavHeader.h"

#include <array>
#include <fstream>

namespace engine {

namespace {

// Assembled byte by byte, so the result does not depend on the machine's byte order: 44 AC 00 00
// gives 44100.
std::uint32_t Little32(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// False on a short read, which is also how the chunk loop stops at the end of the file.
bool ReadBytes(std::ifstream& in, unsigned char* out, std::size_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

std::optional<WavHeader> Fail(std::string* error, const std::string& path, const char* why) {
    if (error != nullptr) *error = path + ": " + why;
    return std::nullopt;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, path, "cannot open the file");
    std::array<unsigned char, 12> riff{};
    if (!ReadBytes(in, riff.data(), riff.size()) || std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        return Fail(error, path, "not a RIFF/WAVE file");
    }
    WavHeader header;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (ReadBytes(in, chunk.data(), chunk.size())) {
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint32_t size = Little32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> format{};
            if (size < format.size() || !ReadBytes(in, format.data(), format.size())) {
                return Fail(error, path, "truncated format chunk");
            }
            header.channels = Little16(format.data() + 2);
            header.sampleRate = static_cast<int>(Little32(format.data() + 4));
            header.byteRate = Little32(format.data() + 8);
            header.bitsPerSample = Little16(format.data() + 14);
            haveFormat = true;
            // Steps over any extension: an 18-byte chunk has 2 bytes left after the 16 read here.
            in.seekg(size - format.size(), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) return Fail(error, path, "data chunk before the format chunk");
            header.dataBytes = size;
            if (header.byteRate == 0) return Fail(error, path, "zero byte rate");
            return header;
        } else {
            in.seekg(size, std::ios::cur);
        }
        // A 5-byte chunk takes up 6 in the file; without this step the next id would be read one
        // byte early.
        if (size % 2 == 1) in.seekg(1, std::ios::cur);  // chunks are padded to even sizes
    }
    return Fail(error, path, "no data chunk");
}

}  // namespace engine
