/*
 * Sends mail, moderation, account key, e-mail and nickname requests to the local server and checks
 * its answers and the stored account. Each test joins an account first, then uses `Edit` to bring
 * the stored data right up to a limit, so that one more or one less decides between `Accepted` and
 * `Refused`. The identity that a request carries is in `envelope`, and two tests swap or reset it
 * to act as somebody else.
 */
#include <filesystem>

#include "standin/server/rewards.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using ShellActions = ServerTest;

Json Body(const char* key, Json value) {
    return Json::Object({{key, std::move(value)}});
}

TEST_F(ShellActions, AMailPaysOnceAndOnlyWhenItsItemsFit) {
    Join("stage20");
    server.Run(userId, [](Call& call) {
        SendMail(call.Player(), call.now, "상자", "", {{RewardType::dia, 5}, {RewardType::item, 2}});
    });
    // The server chooses the index, so it is read back from the mailbox; `back()` relies on the
    // newest mail being listed last.
    const Json claim = Body("mailIdx", Accepted("/getMailBox").At("mails").Items().back().At("mailIdx"));
    // 49 items and the mail's two would make 51, which is refused. With one item fewer they make
    // exactly 50, which fits, so the two claims pin the limit from both sides.
    Edit([](UserInfo& info) { info.items.resize(49, info.items.front()); });
    EXPECT_EQ(Refused("/confirmMail", claim), "인벤토리에 빈칸이 부족합니다.");

    Edit([](UserInfo& info) { info.items.pop_back(); });
    const Json reply = Accepted("/confirmMail", claim);
    EXPECT_EQ(reply.At("items").Items().size(), 2);
    // The account held 2000 dia and the mail brings 5. Had the refused claim already paid its dia,
    // the total would be 2010.
    EXPECT_EQ(reply.At("updateUserInfo").At("dia").AsInt(), 2005);
    EXPECT_EQ(Refused("/confirmMail", claim), "이미 받은 우편입니다.");
    Refused("/confirmMail", Body("mailIdx", 999));
}

TEST_F(ShellActions, OnlyAModeratorBlocksAndAllows) {
    Join("stage20");
    // A copy of the envelope is enough to speak for this player again after the second account has
    // joined.
    const Json player = envelope;
    const Json target = Body("userNickName", Stored()->userInfo.userNickName);
    envelope = Json::Object({{"buildNum", GameServer::kOldestBuild}});
    Join("stage20");
    const Json moderator = envelope;

    // Each command is paired with the reason that the player's chat then fails with, empty when it
    // goes through. Each allow follows its own block, so it is tried on a player who really is
    // blocked.
    const std::pair<const char*, const char*> commands[] = {
        {"/chatBlock", "chatBlock"}, {"/chatAllow", ""}, {"/gameBlock", "gameBlock"}, {"/gameAllow", ""}};
    for (const auto& [path, reason] : commands) Refused(path, target);
    Edit([](UserInfo& info) { info.devGrade = 1; });
    // The grade is already set here, so this refusal is due to the unknown nickname and not to
    // missing rights.
    Refused("/chatBlock", Body("userNickName", "아무도 아님"));
    for (const auto& [path, reason] : commands) {
        envelope = moderator;
        Accepted(path, target);
        envelope = player;
        // `Post` is used because this chat may rightly fail or succeed, depending on the command
        // before it.
        const Json reply = Post("/chat", Body("message", "안녕"));
        EXPECT_EQ(reply.Has("failReason") ? reply.At("failReason").AsString() : "", reason) << path;
    }
}

TEST_F(ShellActions, OnlyTheNewestKeyLeadsToTheAccountAndItCanBeMailed) {
    Join();
    const std::string oldKey = Stored()->userInfo.authKey;
    const Json issued = Accepted("/getAuthKey");
    std::string key = issued.At("authKey").AsString();
    EXPECT_EQ(issued.At("updateUserInfo").At("authKey").AsString(), key);
    const Json address = Body("mailAddress", "me@lantern.example");
    Accepted("/registEmail", address);

    // The new envelope carries no account, as on a device that has not logged in, yet asking for
    // the key by mail must work.
    envelope = Json::Object({{"buildNum", GameServer::kOldestBuild}});
    Accepted("/getKeyByEmail", address);
    // Takes whichever file the folder lists first, so the check depends on this being the one mail
    // in the outbox.
    EXPECT_THAT(ReadFile(std::filesystem::directory_iterator(folder.Path() + "/outbox")->path()), HasSubstr(key));
    // Dashes do not count in a key, so "-" comes down to an empty one; neither may lead to an
    // account, nor may the replaced key.
    for (const std::string& wrong : {oldKey, std::string(), std::string("-")})
        Refused("/loadFromKey", Body("authKey", wrong));
    Refused("/loadData", Body("authKey", key));

    // A key typed in lower case and without its dashes must still be recognised. The lambda takes
    // `unsigned char` because `std::tolower` is undefined for negative values.
    std::erase(key, '-');
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const Json loaded = Accepted("/loadFromKey", Body("authKey", key));
    EXPECT_EQ(loaded.At("userId").AsString(), userId);
    EXPECT_EQ(loaded.At("loginKey").AsString(), loginKey);

    // Another account now asks for an address that the first one has registered.
    Join();
    Refused("/registEmail", address);
}

TEST_F(ShellActions, OnlyAnAddressIsTakenForAnEmail) {
    Join();
    const char* const refused[] = {
        "bad-email",
        "@lantern.example",
        "me@",
        "me@lantern",
        "me@@lantern.example",
        "me@lantern..example",
        "me@.lantern.example",
        "me@lantern.example.",
        "me@-lantern.example",
        "me@lantern-.example",
        "me.@lantern.example",
        "a..b@lantern.example",
        "my name@lantern.example",
        "me@lantern_example.com",
        "<me>@lantern.example",
    };
    for (const char* address : refused) {
        EXPECT_EQ(Refused("/registEmail", Body("mailAddress", address)), "올바른 이메일 주소가 아닙니다.") << address;
    }
    // The last address checks that text beyond ASCII is stored unchanged. Each round replaces the
    // address before it, so an account may register again.
    for (const char* address : {"me@lantern.example", "first.last+tag@mail.lantern-march.co.kr", "별빛@등불.한국"}) {
        Accepted("/registEmail", Body("mailAddress", address));
        EXPECT_EQ(Stored()->userInfo.email, address);
    }
}

TEST_F(ShellActions, ANicknameIsUniqueAndFreeOnce) {
    Join();
    const std::string taken = Stored()->userInfo.userNickName;
    Join();
    const std::string first = Stored()->userInfo.userNickName;
    // A name in use, a single letter, a line break and 13 letters. None of these refusals uses up
    // the free change, which still succeeds below with too little dia to pay.
    for (const std::string& name : {taken, std::string("가"), std::string("줄\n바꿈"), std::string(13, 'a')})
        EXPECT_THAT(Refused("/changeNick", Body("newNickName", name)), StartsWith("changeNickFail:"));

    Edit([](UserInfo& info) { info.dia = 499; });
    EXPECT_FALSE(Accepted("/changeNick", Body("newNickName", "별빛")).At("updateUserInfo").Has("nickChangeCount"));
    EXPECT_EQ(Refused("/changeNick", Body("newNickName", first)), "changeNickFail:보석이 부족합니다.");
    // The free change left the 499 dia alone, so one more makes the price of 500, and paying it
    // leaves 0. The name `first` can be taken again because the free change gave it up.
    Edit([](UserInfo& info) { ++info.dia; });
    Accepted("/changeNick", Body("newNickName", first));
    EXPECT_EQ(Stored()->userInfo.dia, 0);
}

}  // namespace
}  // namespace lantern::standin
