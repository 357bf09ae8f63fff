/*
 * Covers the mail box: claiming a mail while the list is being replaced, and the timed request for
 * a fresh list. The tests decide the order in which waiting requests are answered, then compare
 * the cards, the account's mails and the dot on the button.
 */
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/modes/modes_fixture.h"
#include "game/modes/text_reward.h"
#include "game/profile/rules/mail_info.h"
#include "game/shell/mail/mail_frame.h"
#include "game/shell/mail/mail_item.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MailScreen : public ModesTest {
protected:
    /// The first mail's index is one that no float can hold, and it has more rewards than a card has room for.
    static constexpr const char* kRich =
        R"({"mailIdx":9007199254740993,"state":1,"title":"<color=red>a</color>","rewards":[
        {"type":"dia","amount":1},{"type":"dia","amount":2},{"type":"dia","amount":3},{"type":"dia","amount":4},
        {"type":"dia","amount":5}]})";
    static constexpr const char* kPlain =
        R"({"mailIdx":2,"state":1,"title":"b","rewards":[{"type":"gold","amount":7}]})";

    static std::vector<Ref<MailItem>> Cards() { return Ui("MailFrame").GetComponentsInChildren<MailItem>(); }
    // Wraps a comma separated list of mails, or an empty one, as the server's reply.
    static std::string Mails(const std::string& list) { return R"({"mails":[)" + list + "]}"; }
};

TEST_F(MailScreen, AClaimFollowsItsMailThroughARebuiltList) {
    LogIn();
    User::instance->SetMails(Json::Parse(Mails(kRich)).At("mails"));
    Click("MailButton");
    EXPECT_EQ(Texts("MailFrame/Frame/List/Viewport/Content/Mail/Title"), "<color=red>a</color>");
    // Two requests now wait: the mail box, asked for on opening, and this claim. The mail box is
    // answered first and puts another mail ahead of the claimed one, so a claim remembered by its
    // place would mark the wrong mail.
    Click("MailFrame/Frame/List/Viewport/Content/Mail/Claim");
    Answer("/getMailBox", Mails(fmt::format("{},{}", kPlain, kRich)));
    // The index must come back exact. A double would turn it into 9007199254740992.
    EXPECT_EQ(Answer("/confirmMail").At("mailIdx").AsInt64(), 9007199254740993);

    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(User::instance->mails[0]->state, MailInfo::kUnclaimed);
    EXPECT_TRUE(cards[0]->buttonConfirm->interactable);
    EXPECT_NE(cards[0]->textTitle->color, kGrey);
    EXPECT_EQ(Texts("MailFrame/Frame/List/Viewport/Content/Mail/Rewards"), "+7");
    EXPECT_FALSE(cards[1]->buttonConfirm->interactable);
    const auto rewards = cards[1]->Owner().GetComponentsInChildren<TextReward>();
    // The mail has five rewards, but its card shows the first four at most.
    EXPECT_EQ(rewards.size(), 4);
    for (const auto& reward : rewards) EXPECT_EQ(reward->text->color, kGrey);
    // The plain mail is still unclaimed, so the dot stays.
    EXPECT_TRUE(Shows("MailButton/Dot"));
}

TEST_F(MailScreen, AsksAgainAfterFiveMinutesOfGameTime) {
    LogIn();
    Click("MailButton");
    Answer("/getMailBox", Mails(""));
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_FALSE(Shows("MailButton/Dot"));
    // Of the 300 seconds between requests, one is left.
    Ui("MailFrame").GetComponent<MailFrame>()->remainRequestMailBoxTime -= 299;

    Time::SetScale(0);
    // These two seconds pass with game time stopped and must not use up the remaining one. Then
    // 0.9 seconds are too few, and 0.2 more complete it.
    Run(2);
    Time::SetScale(1);
    Run(0.9);
    EXPECT_THAT(Pending(), IsEmpty());
    Run(0.2);
    EXPECT_THAT(Pending(), ElementsAre("/getMailBox"));
    // A refused request for the list must reach the player, with the server's reason shown as it
    // was written.
    Answer("/getMailBox", kRefusal);
    EXPECT_EQ(Toast(), "요청 실패: <color=red>no</color>");
}

}  // namespace
}  // namespace lantern
