#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace engine {

class Runtime;

// An orthographic camera that looks along +z from its position: world x to the right, y up. A
// smaller z is nearer the viewer, so a camera placed at z = -10 sees a level lying at z >= 0,
// and among things at the same sorting order the one with the smaller z is drawn on top. The
// camera's rotation is ignored.
//
// Screen points are pixels with the origin at the bottom left, as the pointer reports them; their
// z is the distance in front of the camera. The camera shows the world in the renderer's screen
// column (the whole screen unless the screen is wider than the column allows): the view, the
// insets and the minimum width all apply to that column.
class Camera : public Behaviour {
public:
    float visibleHeight = 16.0f;  // world units visible vertically; the width follows the aspect
    // At least this many world units stay visible across: on a screen narrower than
    // minimumVisibleWidth : visibleHeight the camera sees more height instead of cutting the sides.
    float minimumVisibleWidth = 0.0f;
    // Bands at the top and bottom of the column, as fractions of its height, that the view is kept
    // out of (an interface's bars): visibleHeight and minimumVisibleWidth fit between them, and the
    // camera's position shows at the middle of what is left. Beyond them the world goes on.
    float insetTop = 0.0f;
    float insetBottom = 0.0f;
    Color background;
    float nearClipPlane = 0.3f;   // where screen rays start, in front of the camera

    // The renderer sets this from its device each frame; headless runs set it themselves.
    void SetScreenSize(int widthPx, int heightPx);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // The screen column the world is shown in, in pixels.
    Rect viewport() const;
    // The whole column's height in world units, minimumVisibleWidth and the insets applied.
    float shownHeight() const;
    float visibleWidth() const;
    float unitsPerPixel() const;

    // World to screen as one scale and offset, worked out once for drawing many points through
    // the same view.
    struct ScreenMap {
        float pixelsPerUnit = 1.0f;
        Vec3 eye;
        Vec3 centrePx;
        Vec3 operator()(const Vec3& world) const {
            return {(world.x - eye.x) * pixelsPerUnit + centrePx.x, (world.y - eye.y) * pixelsPerUnit + centrePx.y,
                    world.z - eye.z};
        }
    };
    ScreenMap Mapping() const;

    Ray ScreenPointToRay(const Vec3& screenPx) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPx) const;

    // Of the enabled cameras, the one enabled longest ago; nullptr when there is none.
    static Camera* Main(Runtime& runtime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bands {
        float top;
        float bottom;
    };
    Bands InsetBands() const;
    // Where the camera's position lands on the screen, in pixels.
    Vec3 ViewCentrePx() const;

    // A portrait phone screen until a device or a caller says otherwise.
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
};

}  // namespace engine
