/*
 * Runs two features against a live profile: trainings bought with a character's experience, and a
 * list of quests whose timers loop. The training test writes its two rows before the container
 * gets its character's data, since the trainings come from those rows. The quest test instantiates
 * the list, clicks through the button's own event, lets scene time pass and then reads the texts
 * and the gauge.
 */
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/character/prototypes/quest.h"
#include "game/character/prototypes/quest_system.h"
#include "game/character/prototypes/training_container.h"
#include "game/character/roster_fixture.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "game/foundation/rules/tables/training_csv_data.h"
#include "platform/platform.h"

namespace lantern {
namespace {

using PrototypesTest = RosterTest;

TEST_F(PrototypesTest, ATrainingSpendsExperienceOrDoesNothing) {
    const TableSwap swap(TrainingCsvData::dict);
    TrainingCsvData::dict["a"] = {.name = "근력", .desc = "힘", .statValue = 0.25F, .exp = 30, .openLevel = 1};
    TrainingCsvData::dict["b"] = {.statValue = 1, .statIncrease = 1, .openLevel = 2};
    LogIn();
    const auto container = Warrior().Owner().AddComponent<TrainingContainer>();
    container->SetCsvData(*Warrior().csvData);
    std::vector<float> levels;
    container->eventChangeTrainingLevels.Add([&](float level) { levels.push_back(level); });

    Training& training = *container->trainings.at(0);
    // Level 2 takes 100 experience, so 89 stays unspent on the character. The first upgrade costs
    // 30 and leaves 59; the second changes nothing, so the listener hears a single level.
    Warrior().AddExp(89);
    training.UpgradeTraining();
    training.UpgradeTraining();
    EXPECT_EQ(warrior->exp, 59);
    EXPECT_EQ(training.GetTitleText(), "근력 Lv.2");
    EXPECT_THAT(levels, testing::ElementsAre(2));
    EXPECT_EQ(training.GetDescText(false), "힘 +25.0%");
    EXPECT_EQ(container->trainings.at(1)->GetDescText(true), "+3");
}

TEST_F(PrototypesTest, TheQuestListClonesItsRowsLoopsTheirTimersAndTakesNoGold) {
    CsvReader::tableKey = Platform::Current().settings.tableKey;
    const auto list = Instantiate(Resources::Load<QuestSystem>("Prefabs/UI/QuestList"));
    // Ends the test on a mismatch, because front() and back() below are meant for a list with one
    // entry per row.
    ASSERT_EQ(list->quests.size(), QuestCsvData::dict.size());
    Quest& free = *list->quests.front();
    Quest& locked = *list->quests.back();
    EXPECT_EQ(free.textLevel->text, "Lv1");
    EXPECT_EQ(locked.textLevel->text, "Lv0");
    EXPECT_FALSE(locked.buttonAction->interactable);

    Profile().userInfo->gold = 1e30;
    for (int upgrade = 0; upgrade < 2; ++upgrade) free.buttonAction->onClick.Raise();
    EXPECT_EQ(free.GetPrice(), 4 * free.csvData->upgradePrice);
    EXPECT_EQ(Profile().userInfo->GetGold(), 1e30);

    RunSeconds(1.5 * free.csvData->time);
    // Checked first because the next line divides by it. After 1.5 periods the timer has looped
    // once and stands halfway through its second run.
    EXPECT_GT(free.baseWidth, 0);
    EXPECT_NEAR(free.gauge->Extent().x / free.baseWidth, 0.5, 0.03);
    EXPECT_EQ(locked.remainTime, locked.csvData->time);

    // Part seconds round up and a full 60 carries into the minutes, so this shows 01:00 and not
    // 00:60.
    free.remainTime = 59.5F;
    RunFrames();
    EXPECT_EQ(free.textRemainTime->text, "01:00");
}

}  // namespace
}  // namespace lantern
