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
    using std::chrono::milliseconds;
    // Each is waited on in turn, so that neither's requests stand still while the other's are awaited, those that an
    // answer sends included.
    for (Poll(); !loopback_.IsIdle() || !general_.IsIdle(); Poll()) {
        const milliseconds most = loopback_.IsIdle() || general_.IsIdle() ? milliseconds(50) : milliseconds(5);
        if (!loopback_.IsIdle()) loopback_.Wait(most);
        if (!general_.IsIdle()) general_.Wait(most);
    }
}

}  // namespace lantern
