/*
 * Runs the game server inside the test process and reaches it in two ways: Post sends a request as
 * a client would, while Join, Stored and Edit work on the accounts directly through Run. Login
 * copies the ids and the token of its reply into the envelope, which Post adds to later requests.
 * The server's clock is set from `now`, at the start and in Pass, so the two agree.
 */
#include "standin/server_fixture.h"

#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "platform/settings.h"
#include "standin/server/new_account.h"

namespace lantern::standin {

ServerTest::ServerTest() {
    CsvReader::tableKey = Settings::Load().tableKey;
    EXPECT_TRUE(LoadGameTables());
    server.SetClock(now);
    server.SetSeed(1);
}

Json ServerTest::Join(std::string_view preset) {
    server.Run({}, [&](Call& call) {
        CreatePreparedAccount(call, preset);
        userId = call.Info().userId;
        loginKey = call.Info().loginKey;
    });
    return Login();
}

Json ServerTest::Login() {
    Json reply = Accepted("/newLogin", Json::Object({{"userId", userId}, {"loginKey", loginKey}}));
    for (const char* key : {"userIdx", "userId", "httpToken"}) envelope.Set(key, reply.At("userInfo").At(key));
    return reply;
}

Json ServerTest::Post(std::string_view path, Json body, std::string_view requestKey) {
    for (const auto& [key, value] : envelope.Members()) {
        // A field that the body already has wins, so a test can send a userId of its own.
        if (!body.Has(key)) body.Set(key, value);
    }
    return Json::Parse(server.Handle(path, body.Dump(), requestKey).Dump());
}

Json ServerTest::Accepted(std::string_view path, Json body) {
    Json reply = Post(path, std::move(body));
    EXPECT_TRUE(reply.At("success").AsBool()) << path << " " << reply.Dump();
    return reply;
}

std::string ServerTest::Refused(std::string_view path, Json body) {
    // The whole saved account is compared, so a refusal that changed even one saved field fails
    // the test.
    const Json before = Stored()->Save();
    const Json reply = Post(path, body);
    EXPECT_FALSE(reply.At("success").AsBool()) << path << " " << body.Dump();
    EXPECT_TRUE(Stored()->Save() == before) << path << " changed the account";
    return reply.Has("failReason") ? reply.At("failReason").AsString() : "";
}

Shared<Account> ServerTest::Stored() {
    Shared<Account> account;
    server.Run({}, [&](Call& call) { account = call.accounts.LoadByUserId(userId); });
    return account;
}

void ServerTest::Edit(const std::function<void(UserInfo&)>& edit) {
    server.Run(userId, [&](Call& call) { edit(call.Info()); });
}

void ServerTest::Pass(double seconds) {
    now = now.AddSeconds(seconds);
    server.SetClock(now);
}

}  // namespace lantern::standin
