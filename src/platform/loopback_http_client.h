#pragma once

#include <netinet/in.h>

#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/http_client.h"

namespace lantern {

/// Plain HTTP/1.1 to a server on this machine, such as the stand-in, on sockets of its own: the general HTTP library
/// and the thirty libraries that it brings (TLS, directories, streaming media, compression) take some 6 MB of the
/// game's memory, and none of them is needed to reach this machine. A connection that the server keeps open serves the
/// next request to it, as the library's would. It follows no redirect, and takes a reply whole or not at all.
class LoopbackHttpClient : public HttpClient {
public:
    /// Where a request goes.
    struct Target {
        sockaddr_in address{};
        /// As the `Host` header gives it.
        std::string host;
        /// With its query, if any.
        std::string path;
    };

    /// The target of an address of the form `http://127.0.0.1:port/path` (any address of 127.0.0.0/8), or nothing for
    /// any other form, which this client leaves to the general HTTP library: another scheme or host (`localhost` too,
    /// which may be reached over IPv6), names of users, escapes or unusual characters, a port out of range.
    static std::optional<Target> Parse(const std::string& url);

    explicit LoopbackHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    /// Only for addresses that `Parse` takes; any other fails, answered by `Poll`.
    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;
    /// Blocks until every request has been answered.
    void Finish();
    bool IsIdle() const;
    /// Blocks until a connection can go on, a request's time is up, or for at most `most`.
    void Wait(std::chrono::milliseconds most) const;

private:
    struct Transfer {
        Callback onDone;
        sockaddr_in address{};
        FileDescriptor socket;
        std::chrono::steady_clock::time_point deadline;
        std::string request;
        std::size_t sent = 0;
        std::string received;
        HttpResponse response;
        bool connected = false;
        /// On a connection that served an earlier request.
        bool reused = false;
        bool ended = false;
    };
    /// A connection kept open after its reply, to the address given.
    struct Idle {
        sockaddr_in address{};
        FileDescriptor socket;
    };

    /// A kept connection to the transfer's address that the server has not closed, where `mayReuse`, or a new one; or
    /// why there is none. The request starts again from its first byte.
    std::optional<std::string> Connect(Transfer& transfer, bool mayReuse);
    void Advance(Transfer& transfer, std::chrono::steady_clock::time_point now);
    /// Ends the transfer with an error once its time is up.
    void TimeOut(Transfer& transfer, std::chrono::steady_clock::time_point now) const;
    void KeepOpen(Transfer& transfer);

    std::chrono::milliseconds timeout_;
    std::list<Transfer> transfers_;
    std::vector<Idle> idle_;
};

/// What is known of a reply from the bytes that came so far: whether it is whole, and if so its body, or why it failed.
struct HttpReplyReading {
    bool whole = false;
    HttpResponse response;
    /// Whether the connection may carry another request: a reply of HTTP/1.1 that ends where its length or its chunks
    /// say, with nothing after it, and that does not ask to close.
    bool reusable = false;
};
/// How the connection stands once what came on it so far has been read.
enum class HttpConnection {
    Open,
    /// The server closed it.
    Closed,
    /// It broke (was reset): what came may have been cut anywhere.
    Broken,
};

/// Reads `received` as an HTTP/1.x reply. Once the connection is no longer open, a reply that is not whole is an error.
/// A body comes with its length, in chunks or, from a server that gives neither, up to the close, which a connection
/// that broke does not give. Interim replies of 100 and 102 to 199 that come before the reply are passed over.
HttpReplyReading ReadHttpReply(const std::string& received, HttpConnection connection);

}  // namespace lantern
