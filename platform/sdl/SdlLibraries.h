#pragma once

// SDL and its helper libraries, each opened when first needed (platform/loader/SharedLibrary.h):
// the window and renderer need SDL itself, pictures SDL_image, text SDL_ttf and sound SDL_mixer,
// which the commands that draw nothing never open. Every function of theirs that platform/sdl
// calls is listed here; the code calls them as usual, after RequireSdl for its library.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include "platform/loader/SharedLibrary.h"

// clang-format off
#define LOOLINES_SDL_CORE_FUNCTIONS(X) \
    X(SDL_ClearError) X(SDL_ConvertPixels) X(SDL_ConvertSurfaceFormat) X(SDL_CreateRGBSurfaceWithFormat) X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateRenderer) X(SDL_CreateSoftwareRenderer) \
    X(SDL_CreateTextureFromSurface) X(SDL_CreateWindow) X(SDL_DestroyRenderer) X(SDL_DestroyTexture) \
    X(SDL_DestroyWindow) X(SDL_FreeSurface) X(SDL_GetCurrentVideoDriver) X(SDL_GetError) X(SDL_GetHint) X(SDL_GL_GetProcAddress) \
    X(SDL_GetRGBA) X(SDL_GetRenderTarget) X(SDL_GetRendererInfo) X(SDL_GetRendererOutputSize) X(SDL_GetWindowFlags) X(SDL_GetWindowSize) \
    X(SDL_GetWindowSurface) X(SDL_InitSubSystem) \
    X(SDL_LogWarn) X(SDL_PollEvent) X(SDL_PushEvent) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(SDL_RWclose) \
    X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderFillRects) X(SDL_RenderFlush) X(SDL_RenderGetScale) \
    X(SDL_RenderGetViewport) X(SDL_RenderGetWindow) X(SDL_RenderIsClipEnabled) \
    X(SDL_RenderGeometry) X(SDL_RenderPresent) X(SDL_SetHint) X(SDL_SetRenderDrawBlendMode) X(SDL_SetRenderDrawColor) \
    X(SDL_SetTextureAlphaMod) X(SDL_SetTextureBlendMode) X(SDL_SetTextureColorMod) X(SDL_SetTextureScaleMode) \
    X(SDL_TLSCleanup)
#define LOOLINES_SDL_IMAGE_FUNCTIONS(X) X(IMG_LoadSizedSVG_RW) X(IMG_SavePNG)
#define LOOLINES_SDL_TTF_FUNCTIONS(X) \
    X(TTF_CloseFont) X(TTF_Init) X(TTF_OpenFont) X(TTF_Quit) X(TTF_RenderUTF8_Blended) X(TTF_SetFontHinting) X(TTF_SizeUTF8)
#define LOOLINES_SDL_MIXER_FUNCTIONS(X) \
    X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_FreeChunk) X(Mix_GroupAvailable) X(Mix_HaltChannel) \
    X(Mix_LoadWAV) X(Mix_OpenAudio) X(Mix_Pause) X(Mix_PlayChannel) X(Mix_Playing) X(Mix_QuerySpec) \
    X(Mix_Resume) X(Mix_Volume)
// clang-format on

namespace platform {

enum class SdlLibrary { Core, Image, Text, Mixer };

// Opens the library (and SDL itself first) the first time it is asked for, from any thread;
// false, said once in the log, when it or one of its functions is missing.
bool RequireSdl(SdlLibrary library);

LOOLINES_SDL_CORE_FUNCTIONS(LOOLINES_LOADED_FUNCTION)
LOOLINES_SDL_IMAGE_FUNCTIONS(LOOLINES_LOADED_FUNCTION)
LOOLINES_SDL_TTF_FUNCTIONS(LOOLINES_LOADED_FUNCTION)
LOOLINES_SDL_MIXER_FUNCTIONS(LOOLINES_LOADED_FUNCTION)

}  // namespace platform
