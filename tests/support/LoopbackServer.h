#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace testing_support {

// What one path of a LoopbackServer answers.
struct Route {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    bool chunked = false;       // sent without a length, in pieces
    std::string redirectTo;     // a 302 to this address instead

    static Route Body(std::string body, int status = 200) {
        Route route;
        route.status = status;
        route.body = std::move(body);
        return route;
    }
    static Route Chunked(std::string body) {
        Route route = Body(std::move(body));
        route.chunked = true;
        return route;
    }
    static Route Redirect(std::string to) {
        Route route;
        route.redirectTo = std::move(to);
        return route;
    }
};

// A real HTTP (or HTTPS) server on 127.0.0.1 with a free port, serving fixed routes from a
// thread of its own until destroyed. Every request is counted.
class LoopbackServer {
public:
    LoopbackServer();
    // HTTPS with the given certificate and key files.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(const std::string& path, Route route);
    std::string Url(const std::string& path) const;
    int requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A listening socket on 127.0.0.1 that never accepts: connections complete (the kernel queues
// them) and then hear nothing, like a server that hangs.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string Url(const std::string& path) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

// A self-signed certificate for 127.0.0.1 made with the openssl command; empty paths when
// openssl is not there.
struct SelfSignedCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
    static SelfSignedCertificate Make(const std::filesystem::path& folder);
};

// A certificate authority of the test's own and a server certificate it signed for one subject
// alternative name ("IP:127.0.0.1" or "DNS:other.example"); empty paths without openssl.
struct SignedCertificate {
    std::filesystem::path authority;
    std::filesystem::path certificate;
    std::filesystem::path key;
    static SignedCertificate Make(const std::filesystem::path& folder, const std::string& subjectAltName);
};

}  // namespace testing_support
