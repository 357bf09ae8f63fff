#pragma once

#include <gmock/gmock.h>

#include "platform/files.h"
#include "standin/server/game_server.h"

namespace lantern::standin {

/// Gives a test the game server in its own process, on the real tables, with seeded dice and a clock that stands at
/// noon of Wednesday 2026-03-11.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    /// Creates a prepared account and logs it in. Gives the login's reply.
    Json Join(std::string_view preset = "new");
    /// Logs the same account in again.
    Json Login();

    /// Sends `body` inside the envelope of the last login, with `requestKey` as its "Idempotency-Key" if not empty.
    Json Post(std::string_view path, Json body = Json::Object(), std::string_view requestKey = {});
    /// Fails the test unless the action succeeds.
    Json Accepted(std::string_view path, Json body = Json::Object());
    /// Fails the test unless the action is refused and the account stays as it was. Gives the reason.
    std::string Refused(std::string_view path, Json body = Json::Object());

    /// A copy of the account as it is stored.
    Shared<Account> Stored();
    void Edit(const std::function<void(UserInfo&)>& edit);
    void Pass(double seconds);

    TemporaryFolder folder;
    GameServer server{folder.Path()};
    DateTime now = DateTime::Parse("2026-03-11T12:00:00+09:00");
    std::string userId;
    std::string loginKey;
    Json envelope = Json::Object({{"buildNum", GameServer::kOldestBuild}});
};

}  // namespace lantern::standin
