#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/OutsidePictures.h"
#include "engine/render/ScreenColumn.h"

namespace engine {

class Camera;
class Drawable;
class RenderDevice;
class Runtime;

// Draws the world through the main camera once per frame, after the tweens.
//
// Order: world drawables sorted by draw order, then by z (farther first, so nearer things end up
// on top), then by registration order; then the overlays (screen-space layers such as a canvas)
// by draw order and registration. Registration order is the order of OnEnable, so re-enabling a
// drawable moves it to the back of its ties. Last, the bands beside the screen column (see
// ScreenColumn), so that nothing drawn past the column's edges shows.
class Renderer {
public:
    explicit Renderer(Runtime& runtime);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Not owned; nullptr (the default, headless) draws nothing but still advances the drawables.
    void SetDevice(RenderDevice* device) { device_ = device; }
    RenderDevice* device() const { return device_; }
    // Where pictures from outside are rasterised; UndrawnPictures until the app sets one that
    // draws along with its device.
    void SetOutsidePictures(std::unique_ptr<OutsidePictures> pictures);
    OutsidePictures& outsidePictures() const { return *outsidePictures_; }

    // One frame: advances every drawable on game time, then draws on the device if there is one.
    void Render();
    // Draws the current state on any device without advancing anything: a second look at the
    // same frame, e.g. a screenshot. The main camera keeps the screen size of the runtime's own
    // device.
    void DrawTo(RenderDevice& device);

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void AddOverlay(Drawable& overlay);
    void RemoveOverlay(Drawable& overlay);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    // The part of every screen the cameras and canvases lay out in; the whole screen until set.
    ScreenColumn& column() { return column_; }
    const ScreenColumn& column() const { return column_; }

    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    // The world drawables in the order they are drawn.
    std::vector<Drawable*> DrawOrder() const;
    std::size_t drawableCount() const;

private:
    void AdvanceAll(float gameDeltaSeconds);
    void Draw(RenderDevice& device, Camera& camera);
    void PaintSides(RenderDevice& device) const;
    static std::vector<Drawable*> Sorted(const std::vector<Drawable*>& list, bool byDepth);
    // Drawables or overlays in registration order, and those of them that still advance.
    struct Listed {
        std::vector<Drawable*> all;
        std::vector<Drawable*> advancing;
        bool emptied = false;  // a slot was left null by a walk
    };
    void List(Listed& list, Drawable& drawable);
    void Unlist(Listed& list, Drawable& drawable);
    void AdvanceListed(Listed& list, float gameDeltaSeconds);

    Runtime& runtime_;
    RenderDevice* device_ = nullptr;
    std::unique_ptr<OutsidePictures> outsidePictures_;
    ScreenColumn column_;
    // A drawable that leaves while the lists are walked leaves a null slot, compacted
    // afterwards, so the walk never skips its neighbour.
    Listed drawables_;
    Listed overlays_;
    std::vector<Camera*> cameras_;
    bool walking_ = false;
};

}  // namespace engine
