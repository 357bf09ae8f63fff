#include "standin/server/http_listener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "standin/server/game_server.h"

namespace lantern::standin {
namespace {

constexpr std::size_t kLargestBody = 64 * 1024;
/// A connection that sends nothing for this long, in a request or between two, is closed. The game's client opens a
/// new one when it finds its kept connection closed.
constexpr unsigned kSilentSeconds = 5;
/// Each open connection costs a buffer of its own, so their number is what bounds the memory.
constexpr unsigned kConnections = 1024;

/// What has come of one request so far. The body is read to its end, so that the connection stays in step.
struct Incoming {
    std::string body;
    bool tooLarge = false;
};

/// Always with status 200: the client would send a request again for ever after any other.
MHD_Result Answer(MHD_Connection* connection, const Json& reply) {
    std::string text = reply.Dump();
    MHD_Response* response = MHD_create_response_from_buffer(text.size(), text.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return queued;
}

/// Called first with no data, then with each piece of the body, and last with none again.
MHD_Result Receive(void* server, MHD_Connection* connection, const char* path, const char*, const char*,
                   const char* data, std::size_t* size, void** request) {
    auto*& incoming = reinterpret_cast<Incoming*&>(*request);
    if (!incoming) {
        incoming = new Incoming;
        return MHD_YES;
    }
    if (*size > 0) {
        incoming->tooLarge = incoming->tooLarge || incoming->body.size() + *size > kLargestBody;
        if (!incoming->tooLarge) incoming->body.append(data, *size);
        *size = 0;
        return MHD_YES;
    }
    if (incoming->tooLarge) return Answer(connection, GameServer::RefusalReply(kBadRequest));
    const char* key = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Idempotency-Key");
    return Answer(connection, static_cast<GameServer*>(server)->Handle(path, incoming->body, key ? key : ""));
}

void Forget(void*, MHD_Connection*, void** request, MHD_RequestTerminationCode) {
    delete static_cast<Incoming*>(*request);
    *request = nullptr;
}

/// Bound here rather than by the library, which would let a second server share the port.
FileDescriptor Listen(int port) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int yes = 1;
    setsockopt(socket.Number(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!socket.IsOpen() || bind(socket.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.Number(), SOMAXCONN) != 0)
        throw Error("port {} is not free", port);
    return socket;
}

int PortOf(const FileDescriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

HttpListener::HttpListener(GameServer& server, int port) : socket_(Listen(port)), port_(PortOf(socket_)) {
    // One thread waits on every connection at once, so that silent ones keep no one else waiting; actions run one at
    // a time in any case.
    daemon_ = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &Receive, &server,
                               MHD_OPTION_LISTEN_SOCKET, socket_.Number(), MHD_OPTION_CONNECTION_TIMEOUT,
                               kSilentSeconds, MHD_OPTION_CONNECTION_LIMIT, kConnections, MHD_OPTION_NOTIFY_COMPLETED,
                               &Forget, nullptr, MHD_OPTION_END);
    if (!daemon_) throw Error("the server cannot listen on port {}", port_);
}

HttpListener::~HttpListener() {
    // Handed back first, as the socket is ours to close.
    MHD_quiesce_daemon(daemon_);
    MHD_stop_daemon(daemon_);
}

}  // namespace lantern::standin
