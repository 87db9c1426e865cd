#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The few address rules the system lives by: only http, https and file addresses are fetched,
// only http and https ones are opened in a browser.
namespace url {

// http:// or https:// (scheme in any case) followed by something.
bool IsWeb(std::string_view address);
bool IsFile(std::string_view address);
// The local path of a file:// address (file:///abs/path or file://localhost/abs/path), with
// %XX escapes decoded; nothing for other addresses, other hosts or relative paths.
std::optional<std::filesystem::path> FilePath(std::string_view address);
// A file:// address for an absolute local path.
std::string FromPath(const std::filesystem::path& path);
// `reference` taken relative to `base`: absolute addresses stay as they are; otherwise the last
// path segment of base is replaced ("feed/ads.json" + "pic.svg" -> "feed/pic.svg"). A relative
// reference climbing above the base's root with ".." gives nothing.
std::optional<std::string> Resolve(std::string_view base, std::string_view reference);

}  // namespace url
}  // namespace engine
