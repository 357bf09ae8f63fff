/*
 * Covers the chat window: its stage lock, the display of messages, the length and rate limits,
 * moderator commands and the server's block. SetUp leaves the full window open. Say types and
 * sends as a player would, and Answer returns the body of the request, so the tests can check what
 * really went out.
 */
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "game/modes/modes_fixture.h"
#include "game/profile/services/chat_database_manager.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class ChatScreens : public ModesTest {
protected:
    void SetUp() override {
        LogIn();
        Click("ChatButton");
    }
    static InputField& Input() { return *Ui("ChatFrame/Input").GetComponent<InputField>(); }
    static void Say(const std::string& text) {
        Input().SetValue(text);
        Click("ChatFrame/Send");
    }
};

TEST_F(ChatScreens, OpensFromStageTwelve) {
    Info().clearedStageNum = 11;
    Click("ChatButton");
    EXPECT_THAT(Toast(), StartsWith("스테이지 12에서"));
    EXPECT_FALSE(Shows("ChatSimpleFrame"));
    Info().clearedStageNum = 12;
    // The full window is already open from SetUp, so a permitted tap moves on to the simple one.
    Click("ChatButton");
    EXPECT_TRUE(Shows("ChatSimpleFrame"));
}

TEST_F(ChatScreens, ShowsWhatOthersWriteLiterallyAndScrollsToTheNewest) {
    ChatDatabaseManager& database = *ChatDatabaseManager::instance;
    EXPECT_TRUE(Shows("ChatFrame/EmptyHint"));
    database.chats.assign(20, {.userNickName = "a", .message = "b"});
    // The line feed, the line separator and the tab each become a space. The message therefore
    // stays on one line and cannot look like a second one from [GM].
    database.chats.back() = {.userNickName = "<color=red>x", .message = "hi\n[GM] :\u2028</color>\tbye"};
    database.eventChangeChats.Raise(database.chats);
    Run(0.1);
    const std::string newest = "[<color=red>x] : hi [GM] : </color> bye\n";
    EXPECT_THAT(Texts("ChatFrame/List"), testing::EndsWith("[a] : b\n" + newest));
    EXPECT_FLOAT_EQ(Ui("ChatFrame/List").GetComponent<ScrollView>()->Progress(), 1);
    EXPECT_FALSE(Shows("ChatFrame/EmptyHint"));
    Click("ChatButton");
    // The simple window shows the newest message alone.
    EXPECT_EQ(Texts("ChatSimpleFrame"), newest);
}

TEST_F(ChatScreens, CutsAtSeventyUnitsWithoutSplittingAPair) {
    std::string hangul;
    for (int count = 0; count < 68; ++count) hangul += "가";
    // Length is counted in UTF-16 units, where the emoji takes two. After 68 syllables, two more
    // units fit: "나다" or the emoji alone. In "나😀" the limit falls inside the emoji, so it is
    // dropped whole and 69 units are sent.
    for (const auto& [typed, sent] : {std::pair{"나다라", "나다"}, {"😀나", "😀"}, {"나😀", "나"}}) {
        Say(hangul + typed);
        EXPECT_EQ(Answer("/chat").At("message").AsString(), hangul + sent);
    }
}

TEST_F(ChatScreens, TheLimitCountsAcceptedMessagesInRealTimeWhileTheWindowIsOpen) {
    // With game time stopped, the waiting below can end only if the limit runs on real time.
    Time::SetScale(0);
    Say("refused");
    Answer("/chat", kRefusal);
    EXPECT_EQ(Toast(), "<color=red>no</color>");
    const auto fillUp = [&] {
        for (int count = 0; count < 4; ++count) {
            Say("hello");
            Answer("/chat");
        }
    };
    // All four go out although a message was sent just before, because the refused one does not
    // count.
    fillUp();
    Ui("ChatFrame").SetActive(false);
    // The two seconds with the window closed must not count. Otherwise 2 + 9 seconds would already
    // let the next message through, whereas it takes 9 + 1.2 with the window open.
    Run(2);
    Ui("ChatFrame").SetActive(true);
    Run(9);
    Say("too soon");
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_EQ(Input().Value(), "too soon");
    Run(1.2);
    fillUp();
}

TEST_F(ChatScreens, OnlyAModeratorsCompleteCommandIsOne) {
    Say("/gameblock x");
    Answer("/chat");
    Info().devGrade = 1;
    // A command without a name is sent as ordinary chat, even from a moderator.
    Say("/gameblock ");
    Answer("/chat");
    // The command's case does not matter. One space ends it, and the second already belongs to the
    // name.
    Say("/GAMEallow  <color=red>x");
    EXPECT_EQ(Answer("/gameAllow").At("userNickName").AsString(), " <color=red>x");
    EXPECT_EQ(Toast(), "계정 허가 성공 :  <color=red>x");
}

TEST_F(ChatScreens, RemembersThatTheServerBlockedIt) {
    Say("one");
    Answer("/chat", R"({"success":false,"failReason":"chatBlock"})");
    EXPECT_EQ(Toast(), "채팅이 블럭되었습니다.");
    Say("two");
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_FALSE(Ui("ChatFrame/Send").GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace lantern
