#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Camera::SetScreenSize(int widthPx, int heightPx) {
    // A non-positive size leaves the previous one in place, so the divisions by screen size never
    // see zero.
    if (widthPx <= 0 || heightPx <= 0) return;
    screenWidth_ = widthPx;
    screenHeight_ = heightPx;
}

namespace {
// The insets never leave less than a tenth of the screen to the view.
constexpr float kMostInset = 0.9f;
}

Camera::Bands Camera::InsetBands() const {
    Bands bands{std::clamp(insetTop, 0.0f, kMostInset), std::clamp(insetBottom, 0.0f, kMostInset)};
    const float both = bands.top + bands.bottom;
    // Bands of 0.9 and 0.6 add up to 1.5 and shrink to 0.54 and 0.36, keeping their ratio.
    if (both > kMostInset) {
        bands.top *= kMostInset / both;
        bands.bottom *= kMostInset / both;
    }
    return bands;
}

Rect Camera::viewport() const { return runtime().renderer().column().Within(screenWidth_, screenHeight_); }

float Camera::unitsPerPixel() const {
    const Bands bands = InsetBands();
    const Rect view = viewport();
    const float viewPx = view.height * (1.0f - bands.top - bands.bottom);
    return std::max(visibleHeight / viewPx, minimumVisibleWidth / view.width);
}

float Camera::shownHeight() const { return unitsPerPixel() * viewport().height; }

float Camera::visibleWidth() const { return unitsPerPixel() * viewport().width; }

Vec3 Camera::ViewCentrePx() const {
    const Bands bands = InsetBands();
    const Rect view = viewport();
    return {view.x + view.width * 0.5f, view.y + view.height * (0.5f + (bands.bottom - bands.top) * 0.5f), 0.0f};
}

Ray Camera::ScreenPointToRay(const Vec3& screenPx) const {
    Vec3 origin = ScreenToWorldPoint({screenPx.x, screenPx.y, nearClipPlane});
    return Ray{origin, {0, 0, 1}};
}

Camera::ScreenMap Camera::Mapping() const { return {1.0f / unitsPerPixel(), transform().position(), ViewCentrePx()}; }

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return Mapping()(world); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPx) const {
    const Vec3 eye = transform().position();
    const float upp = unitsPerPixel();
    const Vec3 centre = ViewCentrePx();
    return {eye.x + (screenPx.x - centre.x) * upp, eye.y + (screenPx.y - centre.y) * upp, eye.z + screenPx.z};
}

Camera* Camera::Main(Runtime& runtime) { return runtime.renderer().mainCamera(); }

void Camera::OnEnable() { runtime().renderer().AddCamera(*this); }

void Camera::OnDisable() { runtime().renderer().RemoveCamera(*this); }

}  // namespace engine
