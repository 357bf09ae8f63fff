/*
 * Replaces the network in tests: `Send` just queues a request with its callback, and `Reply` or
 * `Fail` settles the oldest, running its callback before returning.
 */
#pragma once

#include <deque>

#include "platform/http_client.h"

namespace lantern {

/// Keeps the requests that are sent until the test answers them, oldest first.
class FakeHttp : public HttpClient {
public:
    struct Waiting {
        HttpRequest request;
        Callback onDone;
    };
    std::deque<Waiting> waiting;

    void Send(HttpRequest request, Callback onDone) override {
        waiting.push_back({std::move(request), std::move(onDone)});
    }
    void Poll() override {}

    void Reply(std::string body) { Answer({.body = std::move(body)}); }
    void Fail(std::string error = "no connection") { Answer({.error = std::move(error)}); }

private:
    void Answer(const HttpResponse& response) {
        // The entry leaves the queue before its callback runs, since the callback may send again
        // and so change `waiting`. `at(0)` throws when nothing waits.
        const Callback onDone = std::move(waiting.at(0).onDone);
        waiting.pop_front();
        onDone(response);
    }
};

}  // namespace lantern
