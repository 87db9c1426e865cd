// Any bytes as the remote-configuration server's answer: refused with a reason, or values that
// the game keeps in its file and reads back exactly as they were (what it writes it can read).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/JsonText.h"
#include "game/remote/RemoteConfigFile.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto values = game::RemoteConfigFile::ParseAnswer(answer, error);
    if (!values) {
        Require(!error.empty());
        return 0;
    }
    bool replaced = true;
    const std::string stored = game::RemoteConfigFile::Text(*values, values, &replaced);
    Require(!replaced);  // a parsed answer holds UTF-8 text only
    Require(game::RemoteConfigFile::TextSize(*values, values) == stored.size());
    const auto document = engine::ParseJson(stored, error);
    Require(document.has_value());
    Require(game::RemoteConfigFile::Problem(*document).empty());
    Require(game::RemoteConfigFile::Stage(*document, "active") == *values);
    Require(game::RemoteConfigFile::Stage(*document, "fetched") == *values);
    return 0;
}
