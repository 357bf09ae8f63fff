#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "game/profile/user.h"
#include "play/playthrough.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

/// One client plays in this process. The other is a second program, with a device of its own, on the same server.
class TwoClients : public testing::Test {
protected:
    void PlayOther(const std::string& steps) {
        const std::string scenario = other.Path() + "/other.play";
        WriteFileAtomically(scenario, steps);
        const std::string command =
            fmt::format("'{}' '{}' --data-dir '{}/data' --server {}", SiblingProgram("lantern-play"), scenario,
                        other.Path(), game.Server().Url());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    bool Sees(const std::string& text) {
        return game.WaitUntil(5, [&] { return !SearchShown({.text = text}).empty(); });
    }

    const std::string logIn = "tap ButtonStart\ngone CanvasTitle/Logo\ngone DarkPanel\n";
    TemporaryFolder own;
    TemporaryFolder other;
    Playthrough game{{.dataFolder = own.Path(), .account = "stage20"}};
};

TEST_F(TwoClients, ChatAndHandAnAccountOver) {
    game.Tap({.path = "ButtonStart"});
    game.Wait(2);
    game.Tap({.path = "ChatButton"});
    game.Tap({.path = "ChatFrame/Input"});
    game.Type("거기 누구 있나요");
    game.Tap({.text = "보내기"});

    // The other player recovers an account on the title of a fresh device, and answers.
    const std::string friendId = game.Server().CreateAccount("stage20").userId;
    const std::string friendKey = game.Server().ReadAccount(friendId).At("userInfo").At("authKey").AsString();
    ASSERT_NO_FATAL_FAILURE(PlayOther(fmt::format(R"(
        tap "이어하기"
        tap "KEY로 불러오기"
        tap PopupLoadFromKey/*/Input
        type "{}"
        tap PopupLoadFromKey/*/Confirm
        see "불러오기에 성공했습니다."
        absent PopupRule/Frame
        {}
        tap ChatButton
        until "[등불지기1] : 거기 누구 있나요"
        tap ChatFrame/Input
        type "여기 있어요"
        tap "보내기"
        until "[등불지기2] : 여기 있어요")",
                                                  friendKey, logIn)));
    EXPECT_TRUE(Sees("[등불지기2] : 여기 있어요"));

    // Then she loads this player's account in the game, and has it from the next start on.
    ASSERT_NO_FATAL_FAILURE(PlayOther(fmt::format(R"(
        {1}
        tap SettingButton
        tap Account/LoadGame
        tap LoadGameFrame/*/Input
        type "{0}"
        tap LoadGameFrame/*/Confirm
        see "계정을 불러왔습니다."
        restart
        {1}
        tap SettingButton
        see "등불지기1" in Account/Nickname)",
                                                  User::instance->userInfo->authKey, logIn)));
    game.Tap({.path = "MailButton"});
    EXPECT_TRUE(Sees("다른 기기에서 이 계정으로 접속했습니다."));
}

}  // namespace
}  // namespace lantern
