#pragma once

#include "platform/files.h"

struct MHD_Daemon;

namespace lantern::standin {

class GameServer;

/// Serves the game server's actions over HTTP on the loopback address, on a thread of its own, while it lives.
class HttpListener {
public:
    /// Port 0 takes any free one. Throws when the port is in use.
    HttpListener(GameServer& server, int port);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int Port() const { return port_; }

private:
    FileDescriptor socket_;
    int port_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace lantern::standin
