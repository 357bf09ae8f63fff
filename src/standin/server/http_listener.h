#pragma once

#include <memory>
#include <thread>

namespace lantern::standin {

class GameServer;

/// Serves the game server's actions over HTTP on the loopback address, on threads of its own, while it lives.
class HttpListener {
public:
    /// Port 0 takes any free one. Throws when the port is in use.
    HttpListener(GameServer& server, int port);
    ~HttpListener();

    int Port() const { return port_; }

private:
    struct Http;

    std::unique_ptr<Http> http_;
    int port_;
    std::thread thread_;
};

}  // namespace lantern::standin
