/*
 * Turns a file address into a path and reads it up to the cap, reporting a failure of either step
 * as text in the response.
 */
#include "engine/net/FileAddress.h"

#include "engine/log/Format.h"
#include "engine/net/Url.h"
#include "engine/storage/RegularFile.h"

namespace engine {

std::string TooLargeError(std::size_t cap) { return Format("the answer is larger than {0} bytes", cap); }

WebResponse ReadFileAddress(const std::string& address, std::size_t cap) {
    WebResponse response;
    const auto path = url::FilePath(address);
    if (!path) {
        response.error = "not a local file address: " + address;
        return response;
    }
    FileText read = ReadRegularFile(*path, cap);
    if (!read.ok) {
        response.error = Format("{0} {1}", *path, read.error);
        return response;
    }
    // No HTTP status is set for a file, so callers should test ok and not the status.
    response.ok = true;
    response.body = std::move(read.text);
    return response;
}

}  // namespace engine
