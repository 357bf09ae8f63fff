#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http_client.h"

namespace lantern {

/// The real HTTP client. It verifies certificates, follows no redirect, and speaks plain HTTP only to this machine.
/// The HTTP library is loaded with its first request.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;
    /// Blocks until every request has been answered.
    void Finish();
    bool IsIdle() const;
    /// Blocks until a transfer can go on, or for at most `most`.
    void Wait(std::chrono::milliseconds most);

private:
    struct State;
    std::chrono::milliseconds timeout_;
    /// Made with the first request, which loads the library.
    std::unique_ptr<State> state_;
    /// Requests that could not be sent since the library could not be loaded, with why, to be answered by `Poll`.
    std::vector<std::pair<Callback, std::string>> failed_;
};

}  // namespace lantern
