#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/render/OutsidePictures.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

// Pictures from outside rasterised with SDL_image, within the budget: on a worker thread of
// its own, so that no frame waits for one; or, for a build without threads, between frames
// (one picture at the start of a later frame, through the main-thread queue), where the budget
// is what bounds the wait.
class SdlOutsidePictures final : public engine::OutsidePictures {
public:
    enum class Where { WorkerThread, BetweenFrames };
    // Runs on the worker before each picture: a test holds the worker there.
    using Hook = std::function<void()>;

    explicit SdlOutsidePictures(engine::MainThreadQueue& mainThread, Where where = Where::WorkerThread,
                                Hook beforeEach = {});
    ~SdlOutsidePictures() override;
    SdlOutsidePictures(const SdlOutsidePictures&) = delete;
    SdlOutsidePictures& operator=(const SdlOutsidePictures&) = delete;

    void Rasterize(std::string svg, int widthPx, int heightPx, Done done) override;

    // The picture's pixels, or nothing when SDL_image cannot read it (its reason in error).
    static std::shared_ptr<const engine::PixelImage> Pixels(const std::string& svg, int widthPx, int heightPx,
                                                            std::string& error);

private:
    void Run();

    engine::MainThreadQueue& mainThread_;
    Hook beforeEach_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
