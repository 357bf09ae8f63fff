#pragma once

#include <chrono>
#include <memory>

#include "platform/http_client.h"

namespace lantern {

/// The real HTTP client. It verifies certificates, follows no redirect, and speaks plain HTTP only to this machine.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;
    /// Blocks until every request has been answered.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace lantern
