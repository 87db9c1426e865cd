#include "platform/sdl/WorkerDeviceOpening.h"

#include <chrono>

#include "platform/sdl/SdlLibraries.h"

namespace platform {

namespace {

// Runs on the worker: touches nothing but SDL's audio. The thread is not one of SDL's, so SDL's
// data kept for it (its error text) is let go here.
MixerOpenResult OpenOnWorker(const std::function<void()>& beforeOpening) {
    if (beforeOpening) beforeOpening();
    MixerOpenResult result = MixerDeviceOpening::OpenNow();
    SDL_TLSCleanup();
    return result;
}

}  // namespace

WorkerDeviceOpening::~WorkerDeviceOpening() {
    if (opening_.valid()) opening_.wait();
}

void WorkerDeviceOpening::Start() {
    if (!opening_.valid()) opening_ = std::async(std::launch::async, OpenOnWorker, beforeOpening_);
}

std::optional<MixerOpenResult> WorkerDeviceOpening::Poll() {
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return opening_.get();
}

MixerOpenResult WorkerDeviceOpening::Wait() {
    if (!opening_.valid()) return {false, "the device was never asked to open", 0};
    return opening_.get();
}

}  // namespace platform
