#pragma once

#include "engine/net/UrlOpener.h"

namespace platform {

// Opens an http or https address in a new tab through window.open (without handing the new page
// a way back to this one); anything else is refused.
class WindowUrlOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
