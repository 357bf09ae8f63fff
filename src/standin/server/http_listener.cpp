#include "standin/server/http_listener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <list>

#include "standin/server/game_server.h"

namespace lantern::standin {

using Clock = std::chrono::steady_clock;

/// When each open connection's current request began: when the connection opened, or when its previous request
/// ended. They are kept in that order, so the first is always the first to run out.
struct RequestDeadlines {
    /// Long enough for any request of the game's own client, even on a kept connection that waited its longest before
    /// it; a client that sends a byte now and then is never silent, so it is this that closes it.
    static constexpr auto kRequestTime = std::chrono::seconds(10);

    struct Connection {
        int socket;
        Clock::time_point began;
        std::list<Connection*>::iterator place;
    };
    std::list<Connection*> order;

    Connection* Open(int socket, Clock::time_point now) {
        auto* connection = new Connection{.socket = socket, .began = now, .place = {}};
        connection->place = order.insert(order.end(), connection);
        return connection;
    }

    void Restart(Connection& connection, Clock::time_point now) {
        order.splice(order.end(), order, connection.place);
        connection.began = now;
    }

    void Close(Connection* connection) {
        order.erase(connection->place);
        delete connection;
    }

    /// Ends the sockets of the connections whose request has run out of time; the library then finds them ended and
    /// closes them itself. Gives the milliseconds until the next runs out, or -1 for none.
    int EndOverdue(Clock::time_point now) {
        while (!order.empty() && order.front()->began + kRequestTime <= now) {
            shutdown(order.front()->socket, SHUT_RDWR);
            // Ended again later should it still be open then.
            Restart(*order.front(), now);
        }
        if (order.empty()) return -1;
        const auto left = order.front()->began + kRequestTime - now;
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
    }
};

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

/// A request has ended, answered or not, and the connection's next one begins.
void Forget(void* deadlines, MHD_Connection* connection, void** request, MHD_RequestTerminationCode) {
    delete static_cast<Incoming*>(*request);
    *request = nullptr;
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info && info->socket_context)
        static_cast<RequestDeadlines*>(deadlines)->Restart(
            *static_cast<RequestDeadlines::Connection*>(info->socket_context), Clock::now());
}

/// The library tells of each connection it opens and closes; the socket is closed only after this is told.
void Notice(void* deadlines, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
    auto& each = *static_cast<RequestDeadlines*>(deadlines);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        *context =
            each.Open(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd, Clock::now());
    } else if (*context) {
        each.Close(static_cast<RequestDeadlines::Connection*>(*context));
        *context = nullptr;
    }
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

HttpListener::HttpListener(GameServer& server, int port)
    : socket_(Listen(port)),
      port_(PortOf(socket_)),
      stop_(eventfd(0, EFD_CLOEXEC)),
      deadlines_(std::make_unique<RequestDeadlines>()) {
    if (!stop_.IsOpen()) throw Error("the server cannot listen on port {}", port_);
    // The library runs on our own thread rather than one of its own, so that the deadlines are kept by the thread that
    // opens and closes the connections: a socket is then ended only while its connection is open, never once its
    // number may have gone to another.
    daemon_ =
        MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &Receive, &server, MHD_OPTION_LISTEN_SOCKET,
                         socket_.Number(), MHD_OPTION_CONNECTION_TIMEOUT, kSilentSeconds, MHD_OPTION_CONNECTION_LIMIT,
                         kConnections, MHD_OPTION_NOTIFY_COMPLETED, &Forget, deadlines_.get(),
                         MHD_OPTION_NOTIFY_CONNECTION, &Notice, deadlines_.get(), MHD_OPTION_END);
    if (!daemon_) throw Error("the server cannot listen on port {}", port_);
    thread_ = std::thread(&HttpListener::Serve, this);
}

HttpListener::~HttpListener() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(stop_.Number(), &one, sizeof one);
    // Stopped first, as the library's closing calls back into the deadlines.
    thread_.join();
    // Handed back first, as the socket is ours to close.
    MHD_quiesce_daemon(daemon_);
    MHD_stop_daemon(daemon_);
}

// One thread waits on every connection at once, so that silent and slow ones keep no one else waiting; actions run one
// at a time in any case.
void HttpListener::Serve() {
    pollfd waits[] = {
        {.fd = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, .events = POLLIN, .revents = 0},
        {.fd = stop_.Number(), .events = POLLIN, .revents = 0},
    };
    int untilOverdue = -1;
    while (true) {
        int wait = untilOverdue;
        MHD_UNSIGNED_LONG_LONG libraryWait = 0;
        if (MHD_get_timeout(daemon_, &libraryWait) == MHD_YES) {
            const int library = static_cast<int>(std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, INT_MAX));
            wait = wait < 0 ? library : std::min(wait, library);
        }
        poll(waits, std::size(waits), wait);
        if (waits[1].revents != 0) return;
        MHD_run(daemon_);
        untilOverdue = deadlines_->EndOverdue(Clock::now());
    }
}

}  // namespace lantern::standin
