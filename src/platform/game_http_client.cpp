#include "platform/game_http_client.h"

namespace lantern {

GameHttpClient::GameHttpClient(std::chrono::milliseconds timeout) : loopback_(timeout), general_(timeout) {}

void GameHttpClient::Send(HttpRequest request, Callback onDone) {
    if (LoopbackHttpClient::Parse(request.url)) return loopback_.Send(std::move(request), std::move(onDone));
    general_.Send(std::move(request), std::move(onDone));
}

void GameHttpClient::Poll() {
    loopback_.Poll();
    general_.Poll();
}

void GameHttpClient::Finish() {
    // The general client's waiting ends only when it has nothing left, so each round ends with it idle.
    do {
        loopback_.Finish();
        general_.Finish();
    } while (!loopback_.IsIdle());
}

}  // namespace lantern
