#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

namespace platform {

// Writes a PNG file a band of rows at a time, so a picture far taller than memory allows (a
// contact sheet of hundreds of levels) never has to be held whole: 8-bit RGBA rows, top first,
// deflated as they come.
class PngRows {
public:
    PngRows() = default;
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Starts the file; false (with `error` set) when it cannot be written.
    bool Open(const std::string& path, int width, int height, std::string& error);
    // Rows of width * 4 bytes (red, green, blue, alpha), `rgba.size() / (width * 4)` of them.
    bool Write(const std::vector<std::uint8_t>& rgba, std::string& error);
    // Ends the file; false when fewer or more rows came than the height promised, or it cannot
    // be written (the file is removed then).
    bool Finish(std::string& error);

private:
    bool Deflate(const std::uint8_t* bytes, std::size_t count, int flush, std::string& error);
    bool Chunk(const char type[4], const std::uint8_t* data, std::size_t size, std::string& error);
    bool Fail(const std::string& why, std::string& error);

    std::string path_;
    std::FILE* file_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int rowsWritten_ = 0;
    bool deflating_ = false;
    z_stream stream_{};
    std::vector<std::uint8_t> out_;
};

}  // namespace platform
