#pragma once

#include <string>

#include "engine/net/UrlOpener.h"

namespace platform {

// Opens an http or https address in the desktop's browser: runs `xdg-open` (or the given
// program) directly, with the address as its one argument, never through a shell, and reaps the
// child on a thread of its own so nothing waits for the browser.
class SystemUrlOpener final : public engine::UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool Open(const std::string& url) override;

private:
    std::string program_;
};

}  // namespace platform
