#include "platform/loader/SharedLibrary.h"

#ifndef LOOLINES_LIBRARIES_LINKED
#include <dlfcn.h>

namespace platform {

LibraryOpening::LibraryOpening(const char* soname) : soname_(soname) {
    // Opened for good: its functions stay in use until the process ends.
    if (dlopen(soname, RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        const char* reason = dlerror();
        error_ = "cannot open " + soname_ + ": " + (reason != nullptr ? reason : "unknown reason");
    }
}

void* LibraryOpening::Find(const char* name) {
    if (!ok()) return nullptr;
    void* symbol = dlsym(RTLD_DEFAULT, name);
    if (symbol == nullptr) error_ = soname_ + " has no " + name;
    return symbol;
}

}  // namespace platform
#endif
