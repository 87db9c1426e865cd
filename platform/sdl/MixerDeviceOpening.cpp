#include "platform/sdl/MixerDeviceOpening.h"

#include "platform/sdl/SdlLibraries.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kMixerChannels = 16;
}  // namespace

MixerOpenResult MixerDeviceOpening::OpenNow() {
    if (!RequireSdl(SdlLibrary::Mixer)) return {false, "SDL_mixer cannot be opened", 0};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {false, SDL_GetError(), 0};
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        std::string error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {false, std::move(error), 0};
    }
    return {true, {}, Mix_AllocateChannels(kMixerChannels)};
}

}  // namespace platform
