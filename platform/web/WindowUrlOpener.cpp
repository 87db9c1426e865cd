#include "platform/web/WindowUrlOpener.h"

#include "engine/log/Log.h"
#include "engine/net/Url.h"

extern "C" {
// platform/web/LooLinesPage.js
int loolines_page_open(const char* url);
}

namespace platform {

bool WindowUrlOpener::Open(const std::string& url) {
    if (!engine::url::IsWeb(url)) {
        engine::Log::Error("not opening \"{0}\": only http and https addresses are opened", url);
        return false;
    }
    if (loolines_page_open(url.c_str()) == 0) {
        engine::Log::Error("cannot open {0}: the browser refused a new window", url);
        return false;
    }
    return true;
}

}  // namespace platform
