#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace platform {

// The pictures the first frame rasterised at the last start, rasterised again while the window
// opens (on the worker SdlWindow runs then, since the video mostly waits on the display server),
// from the files as they are now. The list is only a hint, kept in the data folder: a picture is
// taken only when the frame asks for the same file at the same size, so a stale or damaged list
// costs the worker some time and never changes a pixel. A line that does not read as a picture
// is passed over.
class FirstFramePictures {
public:
    struct Picture {
        std::string path;
        int width = 0;
        int height = 0;
        bool operator==(const Picture&) const = default;
    };

    // At most this many pictures, each at most this many pixels a side and all together at
    // most this many pixels (a few screens' worth), are rasterised ahead: a damaged list costs
    // little memory and time.
    static constexpr std::size_t kMostPictures = 32;
    static constexpr int kLargestSide = 4096;
    static constexpr long long kMostPixels = 16LL * 1024 * 1024;

    // Reads the list; with no list, nothing is read or written.
    explicit FirstFramePictures(std::filesystem::path list);
    ~FirstFramePictures();

    // Rasterises what the list names, on any one thread, before the first Take.
    void Rasterize();
    FirstFramePictures(const FirstFramePictures&) = delete;
    FirstFramePictures& operator=(const FirstFramePictures&) = delete;

    // The picture rasterised ahead at this size (the caller frees it), or nullptr. Each is
    // handed out once.
    SDL_Surface* Take(const std::string& path, int width, int height);
    // Keeps the pictures the first frame rasterised for the next start (the list is written only
    // when they changed) and lets go of those it did not take.
    void Remember(const std::vector<Picture>& drawn);

    static std::vector<Picture> Parse(const std::string& text);
    static std::string Text(const std::vector<Picture>& pictures);

private:
    std::filesystem::path list_;
    std::vector<Picture> listed_;
    std::vector<std::pair<Picture, SDL_Surface*>> ready_;
};

}  // namespace platform
