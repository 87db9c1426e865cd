#include "engine/net/FileAddress.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/log/Format.h"
#include "engine/net/Url.h"

namespace engine {

std::string TooLargeError(std::size_t cap) { return Format("the answer is larger than {0} bytes", cap); }

WebResponse ReadFileAddress(const std::string& address, std::size_t cap) {
    WebResponse response;
    const auto path = url::FilePath(address);
    if (!path) {
        response.error = "not a local file address: " + address;
        return response;
    }
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        response.error = Format("cannot open {0}: {1}", *path, std::strerror(errno));
        return response;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        response.error = Format("{0} is not a regular file", *path);
        return response;
    }
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            response.error = Format("cannot read {0}: {1}", *path, std::strerror(errno));
            break;
        }
        if (count == 0) {
            response.ok = true;
            break;
        }
        if (response.body.size() + static_cast<std::size_t>(count) > cap) {
            response.error = TooLargeError(cap);
            break;
        }
        response.body.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(fd);
    if (!response.ok) response.body.clear();
    return response;
}

}  // namespace engine
