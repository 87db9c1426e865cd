/*
 * Gives network tests local peers to talk to: a server with fixed routes, a socket that never
 * replies, and throwaway certificates for HTTPS. Both LoopbackServer constructors choose a plain
 * or TLS server and hand over to the same Start, which binds a port, launches the listening thread
 * and returns once the server runs. Routes are shared between the test's thread and the server's
 * under a mutex. Certificates are files written by the openssl command, so they must be made
 * before an HTTPS server is built from them.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace testing_support {

// The request handler and the listening thread keep a pointer to this object, so it must stay at
// one address and outlive the thread.
struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool https = false;
    std::mutex mutex;
    std::map<std::string, Route> routes;
    // Raised while requests are handled on the server's side and read from the test's thread,
    // hence atomic.
    std::atomic<int> requests{0};

    void Start() {
        server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the lookup, so unknown paths and redirects count too.
            ++requests;
            Route route;
            {
                std::lock_guard lock(mutex);
                const auto found = routes.find(request.path);
                if (found == routes.end()) {
                    response.status = 404;
                    response.set_content("not here", "text/plain");
                    return;
                }
                // Copied so that the lock is released before the response is built, and a later
                // Serve on the same path cannot change this answer halfway.
                route = found->second;
            }
            // A redirect takes precedence: the route's status, body and chunked flag are then
            // ignored.
            if (!route.redirectTo.empty()) {
                response.set_redirect(route.redirectTo);
                return;
            }
            response.status = route.status;
            if (route.chunked) {
                // The provider is called after this handler has returned, when the local route is
                // gone, so the body needs shared ownership.
                auto body = std::make_shared<std::string>(route.body);
                response.set_chunked_content_provider(route.contentType, [body](size_t offset, httplib::DataSink& sink) {
                    // A body of 2500 bytes goes out as 1000, 1000 and 500, with done() in the same
                    // call as the last piece. An empty body skips the write and goes straight to
                    // done().
                    const std::size_t piece = std::min<std::size_t>(1000, body->size() - offset);
                    if (piece > 0) sink.write(body->data() + offset, piece);
                    if (offset + piece >= body->size()) sink.done();
                    return true;
                });
            } else {
                response.set_content(route.body, route.contentType.c_str());
            }
        });
        // Binding happens before the thread starts, so the port is known by the time Url needs it.
        port = server->bind_to_any_port("127.0.0.1");
        // Start then waits until the server reports that it is running, so that both a first
        // request and an early stop() find it listening.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    impl_->server = std::make_unique<httplib::Server>();
    impl_->Start();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : impl_(std::make_unique<Impl>()) {
    // Held through the base class pointer, so Start installs the same handler for both kinds of
    // server. The https flag is what makes Url use the matching scheme.
    impl_->server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    impl_->https = true;
    impl_->Start();
}

LoopbackServer::~LoopbackServer() {
    // stop() makes the listening call return, which lets join finish. The thread must end before
    // the Impl it uses is destroyed.
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(impl_->mutex);
    // Serving a path again replaces its route, also while the server is running.
    impl_->routes[path] = std::move(route);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(impl_->https ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int LoopbackServer::requests() const { return impl_->requests; }

SilentServer::SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zero initialisation leaves the port at 0, which lets the kernel pick a free one. getsockname
    // reads the choice back, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 16);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { ::close(fd_); }

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

SelfSignedCertificate SelfSignedCertificate::Make(const std::filesystem::path& folder) {
    SelfSignedCertificate made{folder / "cert.pem", folder / "key.pem"};
    // -nodes leaves the key unencrypted, so nothing asks for a passphrase. The address is also
    // given as a subject alternative name, where TLS clients look for it.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                made.key.string() + "' -out '" + made.certificate.string() + "' >/dev/null 2>&1";
    // The command's output is discarded, so the exit status is the only sign of trouble. It covers
    // a missing openssl as well as a failed run.
    if (std::system(command.c_str()) != 0) return {};
    return made;
}

SignedCertificate SignedCertificate::Make(const std::filesystem::path& folder, const std::string& subjectAltName) {
    SignedCertificate made{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    const auto quoted = [](const std::filesystem::path& path) {
        std::string text = "'";  // appended in steps: gcc 12 misreads `"'" + string` as an overlapping copy
        text += path.string();
        text += "'";
        return text;
    };
    const std::filesystem::path caKey = folder / "ca-key.pem";
    const std::filesystem::path request = folder / "server.csr";
    const std::filesystem::path extensions = folder / "server.ext";
    // The signing step takes its extensions from this file and not from the request, so the
    // alternative name has to be written here.
    std::FILE* ext = std::fopen(extensions.c_str(), "w");
    if (ext == nullptr) return {};
    std::fprintf(ext, "subjectAltName=%s\n", subjectAltName.c_str());
    std::fclose(ext);
    const std::string quiet = " >/dev/null 2>&1";
    // The order matters: first the authority's key and certificate, then the server's key and
    // request, and last the signing, which reads the results of both.
    const std::string steps[] = {
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=LooLinesTestCA -keyout " + quoted(caKey) +
            " -out " + quoted(made.authority) + quiet,
        "openssl req -newkey rsa:2048 -nodes -subj /CN=server -keyout " + quoted(made.key) + " -out " +
            quoted(request) + quiet,
        "openssl x509 -req -days 1 -in " + quoted(request) + " -CA " + quoted(made.authority) + " -CAkey " +
            quoted(caKey) + " -CAcreateserial -extfile " + quoted(extensions) + " -out " + quoted(made.certificate) +
            quiet,
    };
    for (const std::string& step : steps) {
        if (std::system(step.c_str()) != 0) return {};
    }
    return made;
}

}  // namespace testing_support
