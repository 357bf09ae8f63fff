/*
 * Carries JSON messages over a socket, one per line, looping until a whole line is sent or read.
 */
#include "standin/control_channel.h"

#include <sys/socket.h>

#include <cerrno>

namespace lantern::standin {

bool SendMessage(int socket, const Json& message) {
    const std::string line = message.Dump() + '\n';
    for (std::size_t sent = 0; sent < line.size();) {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
        // process.
        const auto count = send(socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (count >= 0)
            sent += count;
        else if (errno != EINTR)
            return false;
    }
    return true;
}

std::optional<Json> ReceiveMessage(int socket) {
    // The sides take turns, so nothing can follow the line break.
    std::string line;
    while (!line.ends_with('\n')) {
        std::array<char, 4096> chunk;
        // A count of 0 means the peer closed, so a half-read line is dropped. An interrupted call
        // is retried.
        const auto count = recv(socket, chunk.data(), chunk.size(), 0);
        if (count > 0)
            line.append(chunk.data(), count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    return Json::Parse(line);
}

}  // namespace lantern::standin
