/*
 * Covers a training tab and a girl card that the tests place on the canvas themselves from their
 * prefabs. Once placed, they are tapped by path like the rest of the game, and are expected to
 * follow the selected girl, the account's gold and its change event.
 */
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "game/character/prototypes/training_container.h"
#include "game/screens/prototypes/girl_ui.h"
#include "game/screens/prototypes/training_view.h"
#include "game/screens/screens_fixture.h"

namespace lantern {
namespace {

class PrototypeScreensTest : public ScreensTest {
protected:
    template <class T>
    static T& Place(std::string_view path) {
        // The parent is the overlay's UI node, which puts the new object in the scene where taps
        // and searches by path can reach it.
        return *Instantiate(Resources::Load<T>(path), {.parent = Scene::Current().Find("CanvasOverlay/UI")});
    }
};

TEST_F(PrototypeScreensTest, TheTrainingTabListsAndRaisesTrainingsAndBearsAnEmptyList) {
    // A girl may already have a container, and it is reused so that she never gets a second one
    // here.
    const auto containerOf = [](const std::string& id) {
        const auto found = Girl(id)->GetComponent<TrainingContainer>();
        return found ? found : Girl(id)->Owner().AddComponent<TrainingContainer>();
    };
    containerOf("Warrior");
    const auto trainings = containerOf("Archer");
    trainings->SetCsvData(*Girl("Archer")->csvData);
    const TrainingView& view = Place<TrainingView>("Prefabs/UI/TrainingView");
    EXPECT_EQ(Count("TrainingView/*/Row"), 0);
    EXPECT_EQ(Count("TrainingView/*/Upgrade"), 0);

    Select("Archer");
    Girl("Archer")->characterInfo()->exp = 25;
    EXPECT_EQ(Count("TrainingView/*/Row"), std::ssize(trainings->trainings));
    // nth counts from one, so this row belongs to trainings[1].
    game.Tap({.path = "TrainingView/*/Row", .nth = 2});
    Tap("TrainingView/*/Upgrade");
    Tap("TrainingView/*/Upgrade");
    EXPECT_EQ(trainings->trainings[1]->level, 2);
    EXPECT_EQ(view.textUpgradePrice->text, "20");

    // The Warrior's container was never given any data. Selecting her must clear the Archer's rows
    // and training name.
    Select("Warrior");
    EXPECT_EQ(Count("TrainingView/*/Row"), 0);
    EXPECT_EQ(view.textTrainingName->text, "");
}

TEST_F(PrototypeScreensTest, TheCardGivesOneLevelAClickWhileTheGoldSuffices) {
    Girl("Warrior")->characterInfo()->level = 10;
    Info().gold = 1259;
    GirlUI& card = Place<GirlUI>("Prefabs/UI/GirlCard");
    card.Init(Girl("Archer"));
    // The second Init must fully replace the first, so that a click raises the Warrior, and by one
    // level.
    card.Init(Girl("Warrior"));
    EXPECT_EQ(card.textPrice->text, "1,259");
    Tap("GirlCard/LevelUp");
    // 1,259 gold just covers the step from level 10. The second click no longer suffices, so she
    // stays at 11.
    Tap("GirlCard/LevelUp");
    EXPECT_EQ(card.textName->text, "아린 Lv.11");

    Info().gold = 1e6;
    Tap("GirlCard/LevelUp");
    EXPECT_EQ(card.textName->text, "아린 Lv.12");
    // The card raises the level without taking the gold.
    EXPECT_EQ(Info().gold, 1e6);
    // The button goes by the amount the event carries: Info().gold is still 1e6 here, yet 0
    // switches it off.
    User::instance->EventChangeGold.Raise(0);
    EXPECT_FALSE(card.buttonAction->interactable);
}

}  // namespace
}  // namespace lantern
