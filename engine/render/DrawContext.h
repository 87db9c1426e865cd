#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// What a Drawable draws with in one frame: the camera's mapping from world to screen pixels and
// a batch in front of the device. Consecutive submissions with the same texture go out as one
// device call; the batch is flushed when the texture changes and when the frame ends.
class DrawContext {
public:
    DrawContext(const Camera& camera, RenderDevice& device);
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    const Camera& camera() const { return camera_; }
    RenderDevice& device() { return device_; }

    Vec2 ToScreen(const Vec3& world) const;
    float pixelsPerUnit() const;

    void Submit(TextureId texture, const Mesh& mesh);
    // Corners in world space, in the order bottom left, bottom right, top right, top left; the
    // texture's top edge goes along the last two.
    void SubmitQuad(TextureId texture, const std::array<Vec3, 4>& corners, const Color& color);
    void Flush();

private:
    void UseTexture(TextureId texture);

    const Camera& camera_;
    RenderDevice& device_;
    // The camera does not move while a frame is drawn: its mapping is worked out once.
    Camera::ScreenMap toScreen_;
    Mesh pending_;
    TextureId pendingTexture_ = kNoTexture;
};

}  // namespace engine
