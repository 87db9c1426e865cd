#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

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

Renderer::Renderer(Runtime& runtime) : runtime_(runtime), outsidePictures_(std::make_unique<UndrawnPictures>()) {}

void Renderer::SetOutsidePictures(std::unique_ptr<OutsidePictures> pictures) { outsidePictures_ = std::move(pictures); }

Renderer::~Renderer() = default;

void Renderer::Render() {
    AdvanceAll(runtime_.time().deltaTime);
    if (device_ != nullptr) DrawTo(*device_);
}

void Renderer::AdvanceAll(float gameDeltaSeconds) {
    walking_ = true;
    AdvanceListed(drawables_, gameDeltaSeconds);
    AdvanceListed(overlays_, gameDeltaSeconds);
    walking_ = false;
    for (Listed* list : {&drawables_, &overlays_}) {
        if (!list->emptied) continue;
        Compact(list->all);
        Compact(list->advancing);
        list->emptied = false;
    }
}

void Renderer::AdvanceListed(Listed& list, float gameDeltaSeconds) {
    // Drawables enabled by an Advance are advanced from the next frame on.
    const std::size_t count = list.advancing.size();
    for (std::size_t i = 0; i < count; ++i) {
        Drawable* d = list.advancing[i];
        if (d == nullptr) continue;
        d->Advance(gameDeltaSeconds);
        // Only the slot itself: the Advance may have taken the drawable off the lists already.
        if (!d->advances_ && list.advancing[i] == d) {
            list.advancing[i] = nullptr;
            list.emptied = true;
        }
    }
}

void Renderer::DrawTo(RenderDevice& device) {
    Camera* camera = mainCamera();
    // Without a camera the device still gets a complete black frame rather than keeping an earlier
    // picture.
    if (camera == nullptr) {
        device.BeginFrame(Color::Black());
        device.EndFrame();
        return;
    }
    const int keptWidth = camera->screenWidth();
    const int keptHeight = camera->screenHeight();
    camera->SetScreenSize(device.width(), device.height());
    Draw(device, *camera);
    // A second device only borrows the camera: its old screen size comes back, so later screen
    // conversions still match the runtime's own device.
    if (&device != device_) camera->SetScreenSize(keptWidth, keptHeight);
}

void Renderer::Draw(RenderDevice& device, Camera& camera) {
    device.BeginFrame(camera.background);
    DrawContext context(camera, device);
    for (const Drawable* d : Sorted(drawables_.all, true)) d->Draw(context);
    for (const Drawable* d : Sorted(overlays_.all, false)) d->Draw(context);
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
        // Larger z sorts first, and overlays ignore z. World drawables with (order, z) of (0, 2),
        // (1, 9) and (0, 5) are drawn as (0, 5), (0, 2), (1, 9).
        return byDepth && a->drawDepth() > b->drawDepth();
    });
    return sorted;
}

std::vector<Drawable*> Renderer::DrawOrder() const { return Sorted(drawables_.all, true); }

std::size_t Renderer::drawableCount() const {
    return static_cast<std::size_t>(std::count_if(drawables_.all.begin(), drawables_.all.end(), [](auto* d) { return d; }));
}

void Renderer::Add(Drawable& drawable) { List(drawables_, drawable); }

void Renderer::Remove(Drawable& drawable) { Unlist(drawables_, drawable); }

void Renderer::AddOverlay(Drawable& overlay) { List(overlays_, overlay); }

void Renderer::RemoveOverlay(Drawable& overlay) { Unlist(overlays_, overlay); }

void Renderer::List(Listed& list, Drawable& drawable) {
    list.all.push_back(&drawable);
    list.advancing.push_back(&drawable);
}

void Renderer::Unlist(Listed& list, Drawable& drawable) {
    for (auto* entries : {&list.all, &list.advancing}) {
        auto it = std::find(entries->begin(), entries->end(), &drawable);
        if (it == entries->end()) continue;
        if (walking_) {
            *it = nullptr;
            list.emptied = true;
        } else {
            entries->erase(it);
        }
    }
}

void Renderer::AddCamera(Camera& camera) { cameras_.push_back(&camera); }

// When the front camera leaves, the next one registered becomes the main camera.
void Renderer::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace engine
