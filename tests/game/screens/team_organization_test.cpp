/*
 * Edits the line-up by tapping roster cards and compares the frame's slots with the team stored on
 * the account. Changes stay in the frame until Ok sends /setTeam, so the tests look at both sides
 * before, during and after a save. The Ok button must follow whether the line-up is full, changed
 * and not already being saved.
 */
#include "engine/ui/image.h"
#include "game/screens/screens_fixture.h"
#include "game/screens/team/team_organization_character_button.h"
#include "game/screens/team/team_organization_ui.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class TeamOrganizationTest : public ScreensTest {
protected:
    // Cards are numbered from one. Tapping a girl who is in the line-up takes her out, and tapping
    // another puts her in.
    void TapCards(std::initializer_list<int> numbers) {
        for (const int number : numbers) game.Tap({.path = "Roster/*/Card", .nth = number});
    }
    std::vector<std::string> Slots() const {
        std::vector<std::string> ids;
        for (const auto& slot : frame.selectedItems)
            ids.push_back(slot->attributeContainer ? slot->attributeContainer->csvData->uniqueId : "");
        return ids;
    }

    TeamOrganizationUI& frame = The<TeamOrganizationUI>();
};

TEST_F(TeamOrganizationTest, OpensWithSixGirls) {
    // This copy keeps the sixth girl, whom resize drops from the account's list, so that she can
    // be put back.
    const auto all = Info().myCharacters;
    Info().myCharacters.resize(5);
    Tap("FormationButton");
    EXPECT_TRUE(Shows("소녀가 6명 이상이어야 편성 메뉴를 열 수 있습니다."));
    EXPECT_FALSE(frame.IsRunning());
    Info().myCharacters.push_back(all[5]);
    Tap("FormationButton");
    EXPECT_TRUE(frame.IsRunning());
}

TEST_F(TeamOrganizationTest, AShortLineUpIsSortedFilledAndSaved) {
    // The empty place in the middle must be closed up: the frame sorts the two girls and pads the
    // line-up to five slots.
    User::instance->myTeamAttrs[0] = {Girl("Knight"), nullptr, Girl("Archer")};
    Tap("FormationButton");
    EXPECT_THAT(Slots(), ElementsAre("Archer", "Knight", "", "", ""));
    TapCards({6, 1, 3});
    Tap("Ok");
    EXPECT_THAT(User::instance->myTeamAttrs[0],
                ElementsAre(Girl("Warrior"), Girl("Archer"), Girl("Cleric"), Girl("Knight"), Girl("Assassin")));
}

TEST_F(TeamOrganizationTest, ARefusalLeavesOkOffForALineUpThatIsNoLongerFull) {
    // This number is 2^53 + 1, which a double would round to ...992, so the request shows whether
    // it travels as an integer. It is changed in the client's record alone, and the save comes
    // back refused.
    Girl("Warrior")->characterInfo()->characterIdx = 9007199254740993;
    Tap("FormationButton");
    TapCards({2, 6});
    game.Http().Hold("/setTeam");
    Tap("Ok");
    EXPECT_THAT(game.Http().sent.back().body, testing::HasSubstr("\"characterIdx1\":9007199254740993"));
    // Swapping card 6 for 7 makes the line-up full again, but Ok stays off while the save is under
    // way.
    TapCards({6, 7});
    EXPECT_FALSE(frame.buttonOk->interactable);
    // Four girls are left, so the refusal must not switch Ok back on.
    TapCards({7});

    Release();
    EXPECT_TRUE(Shows("팀 결정 실패: "));
    EXPECT_FALSE(frame.buttonOk->interactable);
    EXPECT_TRUE(frame.buttonReset->interactable);
    EXPECT_EQ(User::instance->myTeamAttrs[0][1], Girl("Archer"));
}

TEST_F(TeamOrganizationTest, AFrameClosedDuringTheSaveReopensOnWhatWasSent) {
    Tap("FormationButton");
    TapCards({1, 6});
    game.Http().Hold("/setTeam");
    Tap("Ok");
    game.Press(Key::Escape);
    Release();
    Tap("FormationButton");
    EXPECT_THAT(Slots(), ElementsAre("Archer", "Cleric", "Mage", "Knight", "Assassin"));
    EXPECT_FALSE(frame.buttonOk->interactable);
}

TEST_F(TeamOrganizationTest, GreyingCoversAStarGainedLater) {
    Tap("FormationButton");
    // She gains her fifth star while the frame is already open. Greying her icon must reach that
    // star too, not just the four there at opening.
    Girl("Warrior")->AddUpgrade(3);
    Girl("Warrior")->AddGrade(1);
    TapCards({1, 6});
    const CharacterIconUI& icon = frame.baseItem->iconUI;
    EXPECT_EQ(icon.textLevel->text, fmt::format("Lv{} +3", Girl("Warrior")->characterInfo()->level));
    const auto stars = icon.grades->GetComponentsInChildren<Image>();
    EXPECT_EQ(stars.size(), 5U);
    for (const auto& star : stars) EXPECT_EQ(star->color, kGrey);
}

}  // namespace
}  // namespace lantern
