#pragma once

namespace lantern::standin {

class GameServer;

/// Carries out the commands of `ServerProcess` that arrive on `socket`, until its other end closes.
void ServeControl(GameServer& server, int socket);

}  // namespace lantern::standin
