// The database behind the world chat, which the clients write themselves.

#include "engine/core/record_json.h"
#include "game/profile/rules/chat.h"
#include "standin/server/action.h"

namespace lantern::standin {
namespace {

// Keeps the world chat as JSON records in one table and serves its newest rows to the clients.
// Push checks that the message names its real sender, stores it and trims the table; Last reads
// back what Push stored. Both accept the world chat's path and refuse another.
constexpr int kKeptMessages = 100;

const Database::Table kChat("chat (key INTEGER PRIMARY KEY AUTOINCREMENT, record TEXT)");

void RequireWorldChat(const Call& call) {
    Require(call.request.Text("path") == Chat::kWorldPath);
}

void Push(Call& call) {
    RequireWorldChat(call);
    const Request value(call.request.Field("value"));
    const Chat chat{value.Text("userNickName"), value.Text("message", 512), value.Int64("userIdx"), value.Text("time")};
    const UserInfo& sender = call.Asker();
    // The client writes the sender into the record itself, so both the index and the nickname must
    // match the asking account.
    Require(chat.userIdx == sender.userIdx && chat.userNickName == sender.userNickName,
            "다른 사람의 이름으로는 보낼 수 없습니다.");
    Require(sender.chatBlock == 0, "chatBlock");

    call.database.Query("INSERT INTO chat (record) VALUES (?)", {ToJson(chat).Dump()});
    // Keys only grow, so after key 250 is inserted, keys up to 150 go and 151 to 250 stay.
    call.database.Query("DELETE FROM chat WHERE key <= last_insert_rowid() - ?", {kKeptMessages});
}

void Last(Call& call) {
    RequireWorldChat(call);
    // The inner query takes the newest rows and the outer one puts them back in ascending order.
    const auto rows =
        call.database.Query("SELECT * FROM (SELECT key, record FROM chat ORDER BY key DESC LIMIT ?) ORDER BY key",
                            {call.request.Int("limit", 1, kKeptMessages)});
    Json children;
    // Padding to twelve digits makes text order equal to number order: key 42 becomes
    // "000000000042".
    for (const Database::Row& row : rows)
        children.Set(fmt::format("{:012}", row[0].AsInt64()), Json::Parse(row[1].AsString()));
    call.reply.Set("children", std::move(children));
}

// Neither reply reaches the game's request queue, so neither may carry a push.
const Action kActions[] = {{"/chatDatabase/push", Push, Access::Poll}, {"/chatDatabase/last", Last, Access::Poll}};

}  // namespace
}  // namespace lantern::standin
