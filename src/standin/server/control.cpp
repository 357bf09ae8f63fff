/*
 * Runs the commands that arrive on the control socket and answers each with a "result" or an
 * "error". Execute handles the server's own settings itself and wraps the rest in a call to Apply,
 * which runs at once through Run or, for names that begin with "push", waits for the player's next
 * action.
 */
#include "standin/server/control.h"

#include "standin/control_channel.h"
#include "standin/server/characters.h"
#include "standin/server/game_server.h"
#include "standin/server/new_account.h"

namespace lantern::standin {
namespace {

void SetFields(Call& call, const Json& fields) {
    // All names are checked before anything is read into the account, so one unknown name leaves
    // it untouched.
    for (const auto& [name, value] : fields.Members()) {
        if (!TypeOf<UserInfo>().FindField(name)) throw Error("an account has no field \"{}\"", name);
    }
    ReadJson(fields, TypeOf<UserInfo>(), &call.Info());
}

void PushNotice(Call& call, const std::string& message, double seconds) {
    auto& notice = call.Info().notice;
    // The number goes up with each notice, so the one after number 4 is 5 even if its text is the
    // same; an account without a notice starts at 1.
    notice = TOLNotice{notice ? notice->idx + 1 : 1, message, call.now, call.now.AddSeconds(seconds)};
    call.Reply("newNotice", *notice);
}

/// The commands that run against the database, now or with the account's next action.
void Apply(Call& call, const Json& command) {
    const std::string& name = command.At("command").AsString();
    if (name == "create") {
        CreatePreparedAccount(call, command.At("preset").AsString());
        call.Reply("userId", call.Info().userId);
        call.Reply("loginKey", call.Info().loginKey);
    } else if (name == "read") {
        // Replaces the whole reply, "success" included, with the saved form of the account.
        call.reply = call.Player().Save();
    } else if (name == "edit" || name == "pushFields") {
        // Both names do the same work and differ only in when Execute lets it run.
        SetFields(call, command.At("fields"));
    } else if (name == "pushCharacter") {
        GiveCharacter(call, command.At("uniqueId").AsString());
    } else if (name == "pushNotice") {
        PushNotice(call, command.At("message").AsString(), command.At("seconds").AsDouble());
    } else {
        throw Error("unknown command \"{}\"", name);
    }
}

Json Execute(GameServer& server, const Json& command) {
    const auto text = [&](std::string_view key) { return command.Has(key) ? command.At(key).AsString() : ""; };
    const std::string name = text("command");
    // The command is captured by value because a pushed one runs later, when the message it came
    // from is gone.
    const auto apply = [command](Call& call) { Apply(call, command); };
    if (name == "seed")
        server.SetSeed(command.At("seed").AsInt());
    else if (name == "refuse")
        server.RefuseNext(text("action"), text("reason"), command.At("times").AsInt());
    else if (name.starts_with("push"))
        server.AddToNextAction(text("userId"), apply);
    else
        return server.Run(text("userId"), apply);
    return nullptr;
}

}  // namespace

void ServeControl(GameServer& server, int socket) {
    while (const auto command = ReceiveMessage(socket)) {
        // A failed command is answered and the loop goes on, so one bad command does not end the
        // channel.
        try {
            SendMessage(socket, Json::Object({{"result", Execute(server, *command)}}));
        } catch (const std::exception& error) {
            SendMessage(socket, Json::Object({{"error", error.what()}}));
        }
    }
}

}  // namespace lantern::standin
