#pragma once

#include <memory>
#include <thread>

#include "platform/files.h"

struct MHD_Daemon;

namespace lantern::standin {

class GameServer;
struct RequestDeadlines;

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
    /// Waits on every connection at once, runs the library's work, and ends the requests that have run out of time.
    void Serve();

    FileDescriptor socket_;
    int port_;
    /// Written to end the serving thread.
    FileDescriptor stop_;
    std::unique_ptr<RequestDeadlines> deadlines_;
    MHD_Daemon* daemon_ = nullptr;
    std::thread thread_;
};

}  // namespace lantern::standin
