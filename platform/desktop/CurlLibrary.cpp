#include "platform/desktop/CurlLibrary.h"

#include <mutex>

#include "engine/log/Log.h"

namespace platform {

#ifndef LOOLINES_LIBRARIES_LINKED
LOOLINES_CURL_FUNCTIONS(LOOLINES_DEFINE_LOADED_FUNCTION)
#endif

namespace {

bool Open() {
#ifndef LOOLINES_LIBRARIES_LINKED
    LibraryOpening opening("libcurl.so.4");
    LOOLINES_CURL_FUNCTIONS(LOOLINES_RESOLVE_LOADED_FUNCTION)
    if (!opening.ok()) {
        engine::Log::Error("Web client: {0}", opening.error());
        return false;
    }
#endif
    const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) engine::Log::Error("Web client: libcurl does not start: {0}", curl_easy_strerror(started));
    return started == CURLE_OK;
}

}  // namespace

bool RequireCurl() {
    static std::once_flag once;
    static bool opened = false;
    std::call_once(once, [] { opened = Open(); });
    return opened;
}

}  // namespace platform
