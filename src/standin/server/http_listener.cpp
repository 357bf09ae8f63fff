#include "standin/server/http_listener.h"

#include <httplib.h>

#include "standin/server/game_server.h"

namespace lantern::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 64 * 1024;
/// An open connection holds a thread.
constexpr std::size_t kThreads = 16;
constexpr std::size_t kRequestsPerConnection = 10'000;

/// Always with status 200: the client would send a request again for ever after any other.
void Answer(httplib::Response& response, const Json& reply) {
    response.status = 200;
    response.set_content(reply.Dump(), "application/json; charset=utf-8");
}

/// None for a body that is too large or broken. It is read to its end, so that the connection stays in step.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    const auto receive = [&](const char* bytes, std::size_t count) {
        if (body.size() <= kLargestBody) body.append(bytes, count);
        return true;
    };
    const bool whole =
        request.is_multipart_form_data() ? read([](const auto&) { return true; }, receive) : read(receive);
    return whole && body.size() <= kLargestBody ? std::optional(body) : std::nullopt;
}

}  // namespace

struct HttpListener::Http : httplib::Server {};

HttpListener::HttpListener(GameServer& server, int port) : http_(std::make_unique<Http>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(kRequestsPerConnection);
    // The default would let a second server share the port.
    http_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_->Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
        const auto body = ReadBody(request, read);
        Answer(response, body ? server.Handle(request.path, *body, request.get_header_value("Idempotency-Key"))
                              : GameServer::RefusalReply(kBadRequest));
    });

    port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw Error("port {} is not free", port);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Until it runs it cannot be stopped.
    while (!http_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    http_->stop();
    thread_.join();
}

}  // namespace lantern::standin
