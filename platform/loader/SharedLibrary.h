#pragma once

#include <string>

// Libraries that only some commands need (SDL and its helpers, libcurl and its TLS stack) are
// opened when first needed instead of when the program starts: every library the loader maps at
// exec costs every command its mapping, relocation and start-up code, so that a headless `sim`
// paid for a window, sound and HTTPS it never used.
//
// A back end that calls such a library declares each function it uses as a pointer of the
// function's own type in its namespace (LOOLINES_LOADED_FUNCTION), which calls inside that
// namespace find before the library's declaration, and resolves them with a LibraryOpening
// once. A function left off the list fails to link, since the binary does not link the library.
//
// Built with LOOLINES_LIBRARIES_LINKED (the web build, which has no dynamic loader) the
// libraries are linked as usual, the macro declares nothing and opening always succeeds.

#ifdef LOOLINES_LIBRARIES_LINKED
#define LOOLINES_LOADED_FUNCTION(name)
#else
#define LOOLINES_LOADED_FUNCTION(name) extern decltype(&::name) name;
#define LOOLINES_DEFINE_LOADED_FUNCTION(name) decltype(&::name) name = nullptr;
#define LOOLINES_RESOLVE_LOADED_FUNCTION(name) opening.Resolve(name, #name);

namespace platform {

// Opens one library into the process's global scope and looks its functions up there, so that
// a library preloaded in front of it (a measuring tool's) still comes first, as it would had the
// binary been linked with the library.
class LibraryOpening {
public:
    explicit LibraryOpening(const char* soname);

    template <typename Function>
    void Resolve(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
    }

    // Whether the library opened and had every function asked for; otherwise why not.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void* Find(const char* name);

    std::string soname_;
    std::string error_;
};

}  // namespace platform
#endif
