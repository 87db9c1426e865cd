#include "platform/sdl/SdlLibraries.h"

#include <iterator>
#include <mutex>

#include "engine/log/Log.h"

namespace platform {

#ifdef LOOLINES_LIBRARIES_LINKED
bool RequireSdl(SdlLibrary) { return true; }
#else

LOOLINES_SDL_CORE_FUNCTIONS(LOOLINES_DEFINE_LOADED_FUNCTION)
LOOLINES_SDL_IMAGE_FUNCTIONS(LOOLINES_DEFINE_LOADED_FUNCTION)
LOOLINES_SDL_TTF_FUNCTIONS(LOOLINES_DEFINE_LOADED_FUNCTION)
LOOLINES_SDL_MIXER_FUNCTIONS(LOOLINES_DEFINE_LOADED_FUNCTION)

namespace {

struct Library {
    const char* soname;  // the ABI's name (SDL2's is stable across all of 2.x)
    void (*resolve)(LibraryOpening& opening);
};

// In SdlLibrary's order.
constexpr Library kLibraries[] = {
    {"libSDL2-2.0.so.0", [](LibraryOpening& opening) { LOOLINES_SDL_CORE_FUNCTIONS(LOOLINES_RESOLVE_LOADED_FUNCTION) }},
    {"libSDL2_image-2.0.so.0", [](LibraryOpening& opening) { LOOLINES_SDL_IMAGE_FUNCTIONS(LOOLINES_RESOLVE_LOADED_FUNCTION) }},
    {"libSDL2_ttf-2.0.so.0", [](LibraryOpening& opening) { LOOLINES_SDL_TTF_FUNCTIONS(LOOLINES_RESOLVE_LOADED_FUNCTION) }},
    {"libSDL2_mixer-2.0.so.0", [](LibraryOpening& opening) { LOOLINES_SDL_MIXER_FUNCTIONS(LOOLINES_RESOLVE_LOADED_FUNCTION) }},
};
constexpr std::size_t kLibraryCount = std::size(kLibraries);

bool Open(const Library& library) {
    LibraryOpening opening(library.soname);
    library.resolve(opening);
    if (!opening.ok()) engine::Log::Error("SDL: {0}", opening.error());
    return opening.ok();
}

}  // namespace

bool RequireSdl(SdlLibrary library) {
    static std::once_flag once[kLibraryCount];
    static bool opened[kLibraryCount] = {};
    const auto index = static_cast<std::size_t>(library);
    // The helpers need SDL itself in the global scope before their functions are looked up.
    if (library != SdlLibrary::Core && !RequireSdl(SdlLibrary::Core)) return false;
    std::call_once(once[index], [index] { opened[index] = Open(kLibraries[index]); });
    return opened[index];
}

#endif

}  // namespace platform
