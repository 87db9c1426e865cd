#include "platform/desktop/PngRows.h"

#include <array>
#include <filesystem>

namespace platform {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;

void BigEndian(std::uint32_t value, std::uint8_t* at) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

}  // namespace

PngRows::~PngRows() {
    if (deflating_) deflateEnd(&stream_);
    if (file_ != nullptr) {
        std::fclose(file_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);  // never finished: no half picture is left
    }
}

bool PngRows::Fail(const std::string& why, std::string& error) {
    error = path_ + ": " + why;
    return false;
}

bool PngRows::Open(const std::string& path, int width, int height, std::string& error) {
    path_ = path;
    if (width <= 0 || height <= 0) return Fail("a picture needs a width and a height", error);
    width_ = width;
    height_ = height;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) return Fail("cannot be written", error);
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::fwrite(kSignature.data(), 1, kSignature.size(), file_) != kSignature.size()) return Fail("cannot be written", error);
    std::array<std::uint8_t, 13> header{};
    BigEndian(static_cast<std::uint32_t>(width), header.data());
    BigEndian(static_cast<std::uint32_t>(height), header.data() + 4);
    header[8] = 8;  // bits per channel
    header[9] = 6;  // red, green, blue and alpha
    if (!Chunk("IHDR", header.data(), header.size(), error)) return false;
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) return Fail("cannot start compressing", error);
    deflating_ = true;
    out_.resize(kChunkBytes);
    return true;
}

bool PngRows::Write(const std::vector<std::uint8_t>& rgba, std::string& error) {
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    if (!deflating_ || rgba.size() % rowBytes != 0) return Fail("rows of the wrong size", error);
    const std::uint8_t noFilter = 0;
    for (std::size_t at = 0; at < rgba.size(); at += rowBytes) {
        if (++rowsWritten_ > height_) return Fail("more rows than the picture is high", error);
        if (!Deflate(&noFilter, 1, Z_NO_FLUSH, error) || !Deflate(rgba.data() + at, rowBytes, Z_NO_FLUSH, error)) return false;
    }
    return true;
}

bool PngRows::Finish(std::string& error) {
    if (!deflating_) return Fail("was never started", error);
    if (rowsWritten_ != height_) return Fail("fewer rows than the picture is high", error);
    if (!Deflate(nullptr, 0, Z_FINISH, error) || !Chunk("IEND", nullptr, 0, error)) return false;
    deflateEnd(&stream_);
    deflating_ = false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
        return Fail("cannot be written", error);
    }
    return true;
}

bool PngRows::Deflate(const std::uint8_t* bytes, std::size_t count, int flush, std::string& error) {
    stream_.next_in = const_cast<Bytef*>(bytes);  // zlib's input is not written to
    stream_.avail_in = static_cast<uInt>(count);
    int result = Z_OK;
    do {
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
        result = deflate(&stream_, flush);
        if (result == Z_STREAM_ERROR) return Fail("cannot compress", error);
        const std::size_t produced = out_.size() - stream_.avail_out;
        if (produced > 0 && !Chunk("IDAT", out_.data(), produced, error)) return false;
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    return true;
}

bool PngRows::Chunk(const char type[4], const std::uint8_t* data, std::size_t size, std::string& error) {
    std::array<std::uint8_t, 8> head{};
    BigEndian(static_cast<std::uint32_t>(size), head.data());
    for (int i = 0; i < 4; ++i) head[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(type[i]);
    uLong crc = crc32(0L, head.data() + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::array<std::uint8_t, 4> tail{};
    BigEndian(static_cast<std::uint32_t>(crc), tail.data());
    const bool written = std::fwrite(head.data(), 1, head.size(), file_) == head.size() &&
                         (size == 0 || std::fwrite(data, 1, size, file_) == size) &&
                         std::fwrite(tail.data(), 1, tail.size(), file_) == tail.size();
    return written || Fail("cannot be written", error);
}

}  // namespace platform
