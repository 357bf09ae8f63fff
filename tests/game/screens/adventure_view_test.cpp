/*
 * Plays the adventure panel by taps against the test server and compares the buttons, texts and
 * adventure states that result. Holding a reply opens a gap in which a test can redraw the panel
 * or choose another girl, and releasing it shows whether the answer reaches the right adventure.
 * The tests also write state, level and currency straight into the account, so the panel must be
 * redrawn or a popup opened before such a change can be expected on screen.
 */
#include "game/screens/adventure/adventure_view.h"

#include "game/character/adventure_container.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/screens/adventure/adventure_button.h"
#include "game/screens/adventure/adventure_popups.h"
#include "game/screens/screens_fixture.h"

namespace lantern {
namespace {

using enum AdventureState;

class AdventureViewTest : public ScreensTest {
protected:
    AdventureViewTest() {
        Select("Warrior");
        Tap("AdventureTab");
    }

    // Returns the live adventure, so what a test writes through it changes the game. A position
    // outside the list throws instead of reading past the end.
    static Adventure& AdventureOf(const std::string& girl, int position) {
        return *Girl(girl)->adventureContainer->adventures.at(position);
    }
    /// The names of the action buttons that show, in order.
    static std::string Actions() {
        // The names are tried in a fixed order, so the joined text can be compared directly, and
        // it is empty when no button shows.
        std::vector<std::string> names;
        for (const char* name : {"Upgrade", "UpgradeNow", "CompleteNow", "Start", "Cancel"}) {
            if (Count(fmt::format("AdventureView/*/Actions/{}", name)) > 0) names.emplace_back(name);
        }
        return fmt::format("{}", fmt::join(names, " "));
    }
    /// Opens the popup of that action and confirms it.
    void Confirm(const std::string& action) {
        // The popup's name is built from the action: Upgrade leads to PopupAdventureUpgrade. Start
        // has no such step and is tapped directly.
        Tap("AdventureView/*/Actions/" + action);
        Tap("PopupAdventure" + action + "/*/Confirm");
    }

    // Member initialisers run before the constructor's body, so the view is found before its tab
    // is opened.
    AdventureView& view = The<AdventureView>();
    Adventure& earning = AdventureOf("Warrior", 0);
};

TEST_F(AdventureViewTest, TheButtonsFollowKindStateAndLevel) {
    Adventure& bonus = AdventureOf("Warrior", 2);
    Adventure& mining = AdventureOf("Knight", 4);
    Adventure& tenfold = AdventureOf("Knight", 5);
    // The first adventure offers the full set, and loses Upgrade at its highest level. The mining
    // one cannot be completed at once, the bonus one cannot be started, and the tenfold one offers
    // nothing at level 100. Wait and WaitUpgrade hide the buttons whatever the kind.
    const struct {
        Adventure& adventure;
        AdventureState state;
        int level;
        const char* actions;
    } cases[] = {
        {earning, Lock, 1, ""},
        {earning, Ready, 1, "Upgrade Start"},
        {earning, Ready, earning.data->maxUpgrade, "Start"},
        {earning, Progress, 1, "Upgrade CompleteNow"},
        {earning, Upgrade, 1, "UpgradeNow Start"},
        {earning, Wait, 1, ""},
        {earning, WaitUpgrade, 1, ""},
        {mining, Progress, 1, "Upgrade"},
        {bonus, Ready, 1, "Upgrade"},
        {bonus, Upgrade, 1, "UpgradeNow"},
        {tenfold, Ready, 100, ""},
    };
    for (const auto& [adventure, state, level, actions] : cases) {
        adventure.adventureInfo->state = state;
        adventure.adventureInfo->level = level;
        // The state was written without an event, so without this call the buttons of the case
        // before would be read.
        view.SetAdventureInfo(&adventure);
        EXPECT_EQ(Actions(), actions) << adventure.GetTitleText() << " in state " << static_cast<int>(state);
    }
}

TEST_F(AdventureViewTest, ARunCountsRealSecondsAndLeavesAnotherGirlsPanelAlone) {
    // At level 31 a run takes 50 seconds.
    Tap("Actions/Start");
    game.Wait(5);
    // Five seconds of a run of 50 leave 45, or 44 if the frames ran slightly over. The expression
    // has to match the whole text.
    EXPECT_THAT(view.textProgressTime->text, testing::MatchesRegex("남은시간 00분4[45]초"));
    EXPECT_EQ(view.baseButton->textProgressTime->text, view.textProgressTime->text);

    Select("Archer");
    game.Wait(2);
    // The first girl's run is still counting, and its ticks must not reach this panel, which shows
    // the full length of a run that has not begun.
    EXPECT_EQ(view.textProgressTime->text, "00분50초");
    EXPECT_EQ(view.baseButton->textProgressTime->text, "00분50초");
}

TEST_F(AdventureViewTest, ARefusalBringsBackTheStateAndTheButtons) {
    const auto refuse = [this](const char* path, const std::function<void()>& ask) {
        // Refusal and hold are set before asking, so that the request is still out during the
        // redraw and the refusal arrives with Release.
        game.Server().RefuseNext(path, "busy");
        game.Http().Hold(path);
        ask();
        // A redraw while the request is out hides the buttons.
        User::instance->EventChangeArtifacts.Raise();
        EXPECT_EQ(Actions(), "");
        Release();
        EXPECT_TRUE(view.baseButton->button->interactable);
    };
    refuse("/startAdventure", [this] { Tap("Actions/Start"); });
    EXPECT_EQ(Actions(), "Upgrade Start");

    Tap("Actions/Start");
    // This time the refusal comes during a run, so the state has to return to Progress; falling
    // back to Ready would lose the run.
    refuse("/startUpgradeAdventure", [this] { Confirm("Upgrade"); });
    EXPECT_TRUE(Shows("훈련 강화 실패: busy"));
    EXPECT_EQ(earning.adventureInfo->state, Progress);
    EXPECT_EQ(Actions(), "Upgrade CompleteNow");
}

TEST_F(AdventureViewTest, ALateReplyChangesTheAdventureThatWasSent) {
    game.Http().Hold("/startUpgradeAdventure");
    Confirm("Upgrade");
    Tap("PopupAdventureUpgrade/*/Cancel");
    Select("Archer");
    // The popup is now open for the second girl, so a reply applied to whatever the popup shows
    // would upgrade her adventure instead of the first girl's.
    Tap("AdventureView/*/Actions/Upgrade");
    Release();
    EXPECT_EQ(earning.adventureInfo->state, Upgrade);
    EXPECT_EQ(AdventureOf("Archer", 0).adventureInfo->state, Ready);
}

TEST_F(AdventureViewTest, TheGatesRefuseJustBelowWhatIsNeeded) {
    CharacterInfo& girl = *Girl("Warrior")->characterInfo();
    const auto refuses = [this](AdventurePopup& popup, const char* message) {
        // Emptying the list leaves just the requests of this confirmation, and a path with
        // Adventure in it would mean that the gate let it through.
        game.Http().sent.clear();
        popup.OnClickConfirm();
        game.Settle();
        EXPECT_TRUE(Shows(message)) << message;
        for (const auto& request : game.Http().sent)
            EXPECT_THAT(request.path, testing::Not(testing::HasSubstr("Adventure")));
    };
    Tap("Actions/Start");
    Tap("Actions/CompleteNow");
    Give(Json::Object({{"dia", 179}}));
    refuses(*view.popupAdventureCompleteNow, "보석이 부족합니다.");
    Give(Json::Object({{"dia", 180}}));
    // The popup has stayed open after the refusal, so the exact price of 180 can be confirmed
    // without opening it again.
    Tap("PopupAdventureCompleteNow/*/Confirm");
    EXPECT_EQ(Info().dia, 0);

    Tap("AdventureView/*/Actions/Upgrade");
    // The old level is kept while level 1 takes its place, and is put back before the gold is
    // tested.
    const int level = std::exchange(girl.level, 1);
    refuses(*view.popupAdventureUpgrade, "아린의 레벨을 더 올려야 합니다.");
    girl.level = level;
    const double price = earning.GetUpgradePrice();
    Give(Json::Object({{"gold", price - 1}}));
    refuses(*view.popupAdventureUpgrade, "골드가 부족합니다.");
    Give(Json::Object({{"gold", price}}));
    Tap("PopupAdventureUpgrade/*/Confirm");

    // Ample gems make sure that the next refusal comes from the count of 5 and not from the price.
    Give(Json::Object({{"dia", 1000}}));
    Tap("Actions/UpgradeNow");
    girl.adventureUpgradeNowCount = 5;
    refuses(*view.popupAdventureUpgradeNow, "더 이상 즉시완료 할 수 없습니다.");
    girl.adventureUpgradeNowCount = 4;
    Tap("PopupAdventureUpgradeNow/*/Confirm");
    // Level 31 has become 32, and the state has gone from Upgrade back to Progress.
    EXPECT_EQ(earning.adventureInfo->level, 32);
    EXPECT_EQ(earning.adventureInfo->state, Progress);
}

TEST_F(AdventureViewTest, AGirlWhoIsGrantedWhileShownCanStartAtOnce) {
    Select("Reaper");
    EXPECT_EQ(Actions(), "");
    game.Server().PushCharacter(game.UserId(), "Reaper");
    // The panel shows the other girl, so the first girl's start is called directly and not by a
    // tap.
    earning.OnClickStartAdventure();
    game.Settle();

    // Identity is compared, not content: the panel and its row must both hold the adventure object
    // that the girl has now.
    EXPECT_EQ(view.currentAdventure, &AdventureOf("Reaper", 0));
    EXPECT_EQ(view.baseButton->adventure, view.currentAdventure);
    EXPECT_EQ(Actions(), "Upgrade Start");
}

TEST_F(AdventureViewTest, ARunThatStopsAtAFullInventoryOffersToStartAgain) {
    Select("Archer");
    game.Tap({.text = "장비상점 점원"});
    Tap("Actions/Start");
    // The first item is repeated until the inventory is full. This needs at least one item, since
    // front() of an empty vector is undefined.
    Info().items.resize(GameConst::MaxItemCount, Info().items.front());
    // The clock moves past the end of the run, so the run has to settle while there is no room
    // left.
    game.SetClock(User::instance->GetModServerTime().AddSeconds(901));
    game.Wait(2);
    EXPECT_EQ(Actions(), "Upgrade Start");
}

TEST_F(AdventureViewTest, NoRewardAndNoAdventuresShowNothing) {
    AdventureCsvData::dict.At("earning").rewards.clear();
    view.SetAdventureInfo(&earning);
    EXPECT_EQ(Count("AdventureView/Panel/*/Reward/Text"), 0);
    EXPECT_EQ(Count("Offer/Mining"), 0);

    // A girl without adventures must clear the rows of the girl before, and the next girl must get
    // six rows again.
    Girl("Archer")->adventureContainer->adventures.clear();
    Select("Archer");
    EXPECT_EQ(Count("AdventureView/*/Row"), 0);
    EXPECT_EQ(Actions(), "");
    Select("Cleric");
    EXPECT_EQ(Count("AdventureView/*/Row"), 6);
}

}  // namespace
}  // namespace lantern
