#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The size a picture is rasterised at, for the size it is drawn at. One drawn at a size it also
// had the frame before, or drawn for the first time, is rasterised at exactly that size: what
// stands still looks as crisp as the rasteriser makes it. One whose size is changing (a window
// scaling in) is rasterised at the next size up on a ladder of quarter octaves, so the frames
// of a tween share a few rasters, each at most 19 % larger than drawn: scaled down, never up,
// it does not blur.
class RasterSizes {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    void BeginFrame() { ++frame_; }
    // Notes that the picture at `path` is drawn at `drawn` this frame.
    Size For(const std::string& path, Size drawn);

    // The smallest size on the ladder (whole pixels at 2^(k/4)) that is at least `pixels`.
    static int Rung(int pixels);

private:
    struct Drawn {
        long long frame = -1;
        std::vector<Size> now;     // the sizes drawn this frame
        std::vector<Size> before;  // and in the frame before
    };
    std::unordered_map<std::string, Drawn> drawn_;
    long long frame_ = 0;
};

}  // namespace engine
