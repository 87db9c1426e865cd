#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Camera::SetScreenSize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return;
    screenWidth_ = widthPx;
    screenHeight_ = heightPx;
}

float Camera::shownHeight() const {
    const float aspect = static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_);
    return std::max(visibleHeight, minimumVisibleWidth / aspect);
}

float Camera::visibleWidth() const {
    return shownHeight() * static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_);
}

Ray Camera::ScreenPointToRay(const Vec3& screenPx) const {
    Vec3 origin = ScreenToWorldPoint({screenPx.x, screenPx.y, nearClipPlane});
    return Ray{origin, {0, 0, 1}};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 eye = transform().position();
    const float pixelsPerUnit = 1.0f / unitsPerPixel();
    return {(world.x - eye.x) * pixelsPerUnit + static_cast<float>(screenWidth_) * 0.5f,
            (world.y - eye.y) * pixelsPerUnit + static_cast<float>(screenHeight_) * 0.5f, world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPx) const {
    const Vec3 eye = transform().position();
    const float upp = unitsPerPixel();
    return {eye.x + (screenPx.x - static_cast<float>(screenWidth_) * 0.5f) * upp,
            eye.y + (screenPx.y - static_cast<float>(screenHeight_) * 0.5f) * upp, eye.z + screenPx.z};
}

Camera* Camera::Main(Runtime& runtime) { return runtime.renderer().mainCamera(); }

void Camera::OnEnable() { runtime().renderer().AddCamera(*this); }

void Camera::OnDisable() { runtime().renderer().RemoveCamera(*this); }

}  // namespace engine
