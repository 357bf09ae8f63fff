/*
 * Tests soul upgrades, evolution and stone charges on the evolution screen, from the tap to the
 * change in the account. Replies are held while another girl is chosen, because the buttons must
 * follow both the request that is out and the girl on show. Other tests set stones, stats or
 * skills directly and read how the texts and the popup react.
 */
#include "game/screens/evolution/evolution_view.h"

#include "game/combat/skills/skill_user.h"
#include "game/screens/evolution/popup_soul_upgrade.h"
#include "game/screens/evolution/stat_description.h"
#include "game/screens/screens_fixture.h"

namespace lantern {
namespace {

class EvolutionViewTest : public ScreensTest {
protected:
    EvolutionViewTest() {
        Select("Warrior");
        Tap("EvolutionTab");
    }

    void Upgrade() {
        Tap("Soul/Upgrade");
        Tap("PopupSoulUpgrade/*/Confirm");
    }
    bool AnyButtonAnswers() const { return view.buttonUpgrade->interactable || view.buttonEvolve->interactable; }

    EvolutionView& view = The<EvolutionView>();
};

TEST_F(EvolutionViewTest, ALateReplyChangesTheGirlThatWasSentAndKeepsTheButtonsLockedUntilThen) {
    game.Http().Hold("/upgradeCharacter");
    Upgrade();
    Select("Archer");
    // The second girl could be upgraded herself, but the buttons stay locked as long as the first
    // girl's request is out.
    EXPECT_FALSE(AnyButtonAnswers());

    Release();
    EXPECT_EQ(Girl("Warrior")->characterInfo()->upgrade, 1);
    EXPECT_EQ(Girl("Archer")->characterInfo()->upgrade, 0);
    // This is the shown girl's own count, untouched by the upgrade that has just reached the
    // other.
    EXPECT_EQ(view.textCurrentUpgrade->text, "0/5");
    EXPECT_TRUE(view.buttonUpgrade->interactable && view.buttonEvolve->interactable);
}

TEST_F(EvolutionViewTest, ARefusalDoesNotUnlockTheButtonsOfALockedGirl) {
    game.Server().RefuseNext("/upgradeCharacter", "busy");
    game.Http().Hold("/upgradeCharacter");
    Upgrade();
    Select("Reaper");
    Release();
    EXPECT_TRUE(Shows("영혼강화 실패: busy"));
    // The reply ends the lock of the request, but the girl now on show is locked, so unlocking
    // without a look at her would be wrong.
    EXPECT_FALSE(AnyButtonAnswers());
    EXPECT_EQ(view.textUpgrade->text, "영혼강화 (MAX)");
    EXPECT_EQ(Girl("Warrior")->characterInfo()->upgrade, 0);
}

TEST_F(EvolutionViewTest, HighStonesMakeUpForNormalOnesButNotTheOtherWayRound) {
    // The price is 30. Normal stones go first and high ones fill the gap, so 19 and 11 are enough
    // while 19 and 10 are refused with both prices hidden. Dancer pays in high stones alone: 100
    // normal ones do not make up for the one missing from 29.
    const struct {
        const char* girl;
        int stone, highStone;
        std::vector<std::string> shown;
        const char* refusal;
    } cases[] = {
        {"Warrior", 30, 0, {"30", ""}, nullptr},  {"Warrior", 19, 11, {"19", "11"}, nullptr},
        {"Warrior", 0, 30, {"", "30"}, nullptr},  {"Warrior", 19, 10, {"", ""}, "영혼석이 부족합니다."},
        {"Dancer", 100, 30, {"", "30"}, nullptr}, {"Dancer", 100, 29, {"", ""}, "상급 영혼석이 부족합니다."},
    };
    const auto read = [](const Text& text) { return text.Owner().ActiveInHierarchy() ? text.text : ""; };
    const auto& popup = view.popupSoulUpgrade;
    for (const auto& [girl, stone, highStone, shown, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} and {}", girl, stone, highStone));
        view.OnChangeAttr(Girl(girl));
        Info().stone = stone;
        Info().highStone = highStone;
        // The stones are set before the popup opens, and it is closed after each case, so every
        // case is worked out afresh.
        Tap("Soul/Upgrade");
        EXPECT_EQ((std::vector{read(*popup->textPrice), read(*popup->textPrice1)}), shown);
        EXPECT_TRUE(!refusal || Shows(refusal));
        popup->PopupClose();
    }
}

TEST_F(EvolutionViewTest, TheTopGradesLimitFollowsTheAccountStat) {
    User& user = *User::instance;
    // At the top grade the number of upgrades comes from this account stat, so 0 leaves nothing to
    // upgrade and the texts for the next step go away.
    user.userStats[UserStat::breakthrough6] = 0;
    Girl("Warrior")->AddGrade(2);
    EXPECT_EQ(view.textCurrentUpgrade->text, "MAX");
    EXPECT_EQ(view.textNext->text, "최대 영혼강화");
    EXPECT_FALSE(view.textSkillTitle->Owner().ActiveSelf());
    EXPECT_EQ(Count("Gains/Attack"), 0);
    EXPECT_TRUE(Shows("이 등급의 영혼강화를 모두 마쳤습니다."));
    Tap("Evolve");
    EXPECT_TRUE(Shows("더 이상 진화할 수 없습니다"));

    user.userStats[UserStat::breakthrough6] = 2.9;
    // Writing the stat tells nobody, so the event must be raised by hand before the screen can
    // follow. The limit of 2.9 is cut to 2, not rounded to 3.
    user.CallEventChangeUserStat(UserStat::breakthrough6);
    EXPECT_EQ(view.textCurrentUpgrade->text, "0/2");
    EXPECT_EQ(view.textPriceUpgrade->text, "60");
    EXPECT_EQ(Count("Gains/Attack"), 1);
    EXPECT_FALSE(Shows("이 등급의 영혼강화를 모두 마쳤습니다."));
}

TEST_F(EvolutionViewTest, AMissingNextSkillHidesItsTexts) {
    // Checked first on a girl with skills, so that the hidden texts below mean something.
    EXPECT_TRUE(view.textSkillDesc->Owner().ActiveSelf());
    Girl("Reaper")->skillUser->skillContainer.skills.clear();
    Select("Reaper");
    EXPECT_FALSE(view.textSkillTitle->Owner().ActiveSelf() || view.textSkillDesc->Owner().ActiveSelf());
}

TEST_F(EvolutionViewTest, ChargesEndAfterTheSixthAndNeedTheirFee) {
    // Five charges are used and the sixth costs 1600, so one gem less is refused and the count
    // stays at 5 for the second try.
    Give(Json::Object({{"stoneChargeCount", 5}, {"dia", 1599}}));
    Tap("GetStone");
    Tap("PopupGetStone/*/Confirm");
    EXPECT_TRUE(Shows("보석이 부족합니다."));

    Give(Json::Object({{"dia", 1600}}));
    Tap("PopupGetStone/*/Confirm");
    EXPECT_EQ(Info().stoneChargeCount, 6);
    // Both texts show a dash once the last charge is used, and the next tap brings a message.
    EXPECT_EQ(view.textGetStonePrice->text + view.textStone->text, "--");
    Tap("GetStone");
    EXPECT_TRUE(Shows("오늘은 더 이상 영혼석을 획득할 수 없습니다"));
}

}  // namespace
}  // namespace lantern
