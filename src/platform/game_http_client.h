#pragma once

#include <chrono>

#include "platform/curl_http_client.h"
#include "platform/loopback_http_client.h"

namespace lantern {

/// The game's HTTP client: plain HTTP to this machine, such as to the stand-in, goes on sockets of its own; anything
/// else through the general HTTP library, which is loaded only with the first request that needs it.
class GameHttpClient : public HttpClient {
public:
    explicit GameHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(20));

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;
    /// Blocks until every request has been answered, those that answers send too.
    void Finish();

private:
    LoopbackHttpClient loopback_;
    CurlHttpClient general_;
};

}  // namespace lantern
