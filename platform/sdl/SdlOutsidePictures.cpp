#include "platform/sdl/SdlOutsidePictures.h"

#include <cstring>
#include <utility>

#include "engine/time/MainThreadQueue.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SvgRasterizer.h"

namespace platform {

SdlOutsidePictures::SdlOutsidePictures(engine::MainThreadQueue& mainThread, Where where, Hook beforeEach)
    : mainThread_(mainThread), beforeEach_(std::move(beforeEach)) {
    if (where == Where::WorkerThread) worker_ = std::thread([this] { Run(); });
}

// Pictures not begun are dropped: nobody is left to show them.
SdlOutsidePictures::~SdlOutsidePictures() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

void SdlOutsidePictures::Rasterize(std::string svg, int widthPx, int heightPx, Done done) {
    const std::string refusal = budget.Refusal(svg, widthPx, heightPx);
    if (!refusal.empty()) return done(nullptr, refusal);
    // Between frames the job runs on the main thread already, and answers straight away.
    const bool onWorker = worker_.joinable();
    engine::MainThreadQueue& mainThread = mainThread_;
    auto job = [&mainThread, onWorker, svg = std::move(svg), widthPx, heightPx, done = std::move(done)] {
        std::string error;
        auto pixels = Pixels(svg, widthPx, heightPx, error);
        if (!onWorker) return done(pixels, error);
        mainThread.Post([pixels = std::move(pixels), error, done] { done(pixels, error); });
    };
    if (!onWorker) return mainThread_.Post(std::move(job));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void SdlOutsidePictures::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (beforeEach_) beforeEach_();
        job();
    }
    // The thread is not one of SDL's: SDL's data kept for it (its error text) goes here, once
    // SDL is there (the window opened it).
    if (RequireSdl(SdlLibrary::Core)) SDL_TLSCleanup();
}

std::shared_ptr<const engine::PixelImage> SdlOutsidePictures::Pixels(const std::string& svg, int widthPx, int heightPx,
                                                                     std::string& error) {
    if (!RequireSdl(SdlLibrary::Image)) {
        error = "SDL_image cannot be opened";
        return nullptr;
    }
    SDL_Surface* drawn = SvgRasterizer::FromText(svg, widthPx, heightPx);
    SDL_Surface* rgba = drawn != nullptr ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (rgba == nullptr || rgba->w <= 0 || rgba->h <= 0) {
        error = std::string("SDL_image cannot draw it: ") + SDL_GetError();
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto image = std::make_shared<engine::PixelImage>();
    image->width = rgba->w;
    image->height = rgba->h;
    image->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image->rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
