#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Vertex.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

void Compact(std::vector<Drawable*>& list) { list.erase(std::remove(list.begin(), list.end(), nullptr), list.end()); }

}  // namespace

Renderer::Renderer(Runtime& runtime) : runtime_(runtime) {}

Renderer::~Renderer() = default;

void Renderer::Render() {
    AdvanceAll(runtime_.time().deltaTime);
    if (device_ != nullptr) DrawTo(*device_);
}

void Renderer::AdvanceAll(float gameDeltaSeconds) {
    walking_ = true;
    // Drawables enabled by an Advance are advanced from the next frame on.
    for (auto* list : {&drawables_, &overlays_}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Drawable* d = (*list)[i]) d->Advance(gameDeltaSeconds);
        }
    }
    walking_ = false;
    Compact(drawables_);
    Compact(overlays_);
}

void Renderer::DrawTo(RenderDevice& device) {
    Camera* camera = mainCamera();
    if (camera == nullptr) {
        device.BeginFrame(Color::Black());
        device.EndFrame();
        return;
    }
    const int keptWidth = camera->screenWidth();
    const int keptHeight = camera->screenHeight();
    camera->SetScreenSize(device.width(), device.height());
    Draw(device, *camera);
    if (&device != device_) camera->SetScreenSize(keptWidth, keptHeight);
}

void Renderer::Draw(RenderDevice& device, Camera& camera) {
    device.BeginFrame(camera.background);
    DrawContext context(camera, device);
    for (const Drawable* d : Sorted(drawables_, true)) d->Draw(context);
    for (const Drawable* d : Sorted(overlays_, false)) d->Draw(context);
    context.Flush();
    PaintSides(device);
    device.EndFrame();
}

void Renderer::PaintSides(RenderDevice& device) const {
    const Rect inside = column_.Within(device.width(), device.height());
    const auto width = static_cast<float>(device.width());
    const auto height = static_cast<float>(device.height());
    if (inside.width >= width) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Rect& band : {Rect{0.0f, 0.0f, inside.x, height}, Rect{inside.xMax(), 0.0f, width - inside.xMax(), height}}) {
        if (band.width <= 0.0f) continue;
        const int base = static_cast<int>(vertices.size());
        for (const Vec2& corner : {Vec2{band.x, band.y}, Vec2{band.xMax(), band.y}, Vec2{band.xMax(), band.yMax()},
                                   Vec2{band.x, band.yMax()}}) {
            vertices.push_back({corner, column_.sides, {}});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    device.DrawGeometry(kNoTexture, vertices, indices);
}

std::vector<Drawable*> Renderer::Sorted(const std::vector<Drawable*>& list, bool byDepth) {
    std::vector<Drawable*> sorted;
    sorted.reserve(list.size());
    for (Drawable* d : list) {
        if (d != nullptr) sorted.push_back(d);
    }
    // Stable, so that registration order settles every tie the same way in every run.
    std::stable_sort(sorted.begin(), sorted.end(), [byDepth](const Drawable* a, const Drawable* b) {
        if (a->drawOrder() != b->drawOrder()) return a->drawOrder() < b->drawOrder();
        return byDepth && a->drawDepth() > b->drawDepth();
    });
    return sorted;
}

std::vector<Drawable*> Renderer::DrawOrder() const { return Sorted(drawables_, true); }

std::size_t Renderer::drawableCount() const {
    return static_cast<std::size_t>(std::count_if(drawables_.begin(), drawables_.end(), [](auto* d) { return d; }));
}

void Renderer::Add(Drawable& drawable) { drawables_.push_back(&drawable); }

void Renderer::Remove(Drawable& drawable) { Unlist(drawables_, drawable); }

void Renderer::AddOverlay(Drawable& overlay) { overlays_.push_back(&overlay); }

void Renderer::RemoveOverlay(Drawable& overlay) { Unlist(overlays_, overlay); }

void Renderer::Unlist(std::vector<Drawable*>& list, Drawable& drawable) {
    auto it = std::find(list.begin(), list.end(), &drawable);
    if (it == list.end()) return;
    if (walking_) {
        *it = nullptr;
    } else {
        list.erase(it);
    }
}

void Renderer::AddCamera(Camera& camera) { cameras_.push_back(&camera); }

void Renderer::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace engine
