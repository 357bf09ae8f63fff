#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lantern {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Post;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// When set, the body goes as the one part of a multipart form, with this as its field and file name.
    std::string uploadName;
};

struct HttpResponse {
    /// Why it failed: no connection, a timeout or a status outside 200 to 299. Empty on success.
    std::string error;
    std::string body;
};

/// Sends requests without blocking. Each is answered exactly once, between frames and never inside `Send`.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, Callback onDone) = 0;
    /// Calls back for the requests that have ended. The application calls it before each frame.
    virtual void Poll() = 0;
};

}  // namespace lantern
