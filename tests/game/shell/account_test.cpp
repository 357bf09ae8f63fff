/*
 * Covers loading another account by its key, changing the nickname and registering an e-mail
 * address, all from the settings frame. Submit fills in a popup and confirms it, and Answer then
 * plays the server's part for the request that was sent. The tests read the outcome from the
 * toast, the stored keys and the texts on the screen.
 */
#include "engine/scene/game_time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/modes/modes_fixture.h"
#include "platform/platform.h"

namespace lantern {
namespace {

using testing::StartsWith;

class AccountScreens : public ModesTest {
protected:
    void SetUp() override {
        LogIn();
        Click("SettingButton");
    }
    void Submit(const std::string& popup, const std::string& text) {
        const std::string path = "SettingFrame/" + popup;
        // The popup is switched on directly, without its button, and gets a moment to run before
        // its input is filled.
        Ui(path).SetActive(true);
        Run(0.1);
        Ui(path + "/Frame/Input").GetComponent<InputField>()->SetValue(text);
        Click(path + "/Frame/Buttons/Confirm");
    }
    // Both keys are joined in one string, so a half replaced pair such as her/mine would show.
    static std::string StoredKeys() {
        const Preferences& preferences = Platform::Current().preferences;
        return preferences.GetString(User::kUserIdKey) + "/" + preferences.GetString(User::kLoginKeyKey);
    }
};

TEST_F(AccountScreens, OnlyACompleteReplyReplacesTheAccountAndThenNothingIsSent) {
    Platform::Current().preferences.SetString(User::kUserIdKey, "me");
    Platform::Current().preferences.SetString(User::kLoginKeyKey, "mine");
    // Each reply lacks a usable half: no login key, no user id, an empty login key. The stored
    // pair must survive all three, with one error logged for each.
    for (const char* reply : {R"({"userId":"her"})", R"({"loginKey":"hers"})", R"({"userId":"her","loginKey":""})"}) {
        Submit("LoadGameFrame", "key");
        Answer("/loadData", reply);
        EXPECT_THAT(Toast(), StartsWith("서버 저장 에러입니다: "));
        EXPECT_EQ(StoredKeys(), "me/mine");
        EXPECT_EQ(errors.Take().size(), 1);
    }

    Submit("LoadGameFrame", "key");
    // The stage starts between the request for the account and its answer, so the replacement
    // arrives in the middle of play.
    Stages().StartStage();
    Answer("/loadData", R"({"userId":"her","loginKey":"hers"})");
    EXPECT_EQ(StoredKeys(), "her/hers");
    // The chat asks again only once its last question is answered.
    while (!http->waiting.empty()) {
        ASSERT_THAT(http->waiting.front().request.url, testing::EndsWith("/chatDatabase/last"));
        http->Fail();
    }
    // Opening the mail would otherwise ask for the mail box. After the replacement nothing is sent
    // and game time stands still.
    Click("MailButton");
    Run(3);
    EXPECT_TRUE(http->waiting.empty());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AccountScreens, ANicknameRefusalLosesItsPrefixOnlyWhenItHasOne) {
    // The prefix is recognised by length alone. "changeNickFail:" has 15 characters, so a reason
    // of 15 Hangul syllables is shown whole, one of 16 loses its first 15 and leaves the last, and
    // an empty one stays empty. The count is in characters, not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"changeNickFail:<color=red>안", "<color=red>안"},
        {"가나다라마바사아자차카타파하거", "가나다라마바사아자차카타파하거"},
        {"가나다라마바사아자차카타파하거너", "너"},
        {"", ""}};
    for (const auto& [reason, toast] : cases) {
        Submit("ChangeNicknameFrame", "새 이름");
        Answer("/changeNick", Json::Object({{"success", false}, {"failReason", reason}}).Dump());
        EXPECT_EQ(Toast(), toast);
    }
    EXPECT_EQ(Info().nickChangeCount, 0);
}

TEST_F(AccountScreens, ANewNicknameAndAddressShowLiterallyAndAMailIsKept) {
    const std::string typed = "<color=red>x";
    Submit("ChangeNicknameFrame", typed);
    Answer("/changeNick", R"({"newNickName":"<color=red>x","mail":{"mailIdx":5,"state":1}})");
    Submit("EmailFrame", typed);
    Answer("/registEmail");
    for (const std::string path : {"Frame/Account/Nickname", "Frame/Account/Email", "ChangeNicknameFrame/Frame/Current",
                                   "EmailFrame/Frame/Current"})
        EXPECT_EQ(Texts("SettingFrame/" + path + "/Value"), typed) << path;
    // This text is compared with its markup resolved. A name put in unescaped would lose its tag
    // and come out as x.
    EXPECT_EQ(PlainText(Ui("BattlePVPFrame/Frame/Info/TextName").GetComponent<Text>()->text), typed);
    // The mail that came with the nickname's reply is unclaimed, so the dot must light without a
    // visit to the mail box.
    EXPECT_TRUE(Shows("MailButton/Dot"));
}

}  // namespace
}  // namespace lantern
