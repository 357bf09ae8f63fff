/*
 * Covers the management frame: the character panel, its tabs for stats, evolution, skills and
 * talents, and the pictures they draw on. Choosing a girl moves all of these on to her, so most
 * tests change girls and then check that nothing of the one before is shown, changed or still
 * listened to. Data tables are trimmed in place to reach girls with few or no rows.
 */
#include "engine/core/number_format.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "game/character/rules/growth_rules.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/equipment/items/item.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/modes/stage/stage_system.h"
#include "game/screens/icons/character_icon_system.h"
#include "game/screens/management/character_panel.h"
#include "game/screens/management/stat_view.h"
#include "game/screens/screens_fixture.h"
#include "game/screens/skills/skill_button.h"
#include "game/screens/skills/skill_view.h"
#include "game/screens/skills/talent_view.h"

namespace lantern {
namespace {

using ManagementTest = ScreensTest;

TEST_F(ManagementTest, EveryGirlAndPetHasHerPictures) {
    const CharacterIconSystem& sprites = *CharacterIconSystem::instance;
    for (const auto& [id, attr] : User::instance->myAttrs) {
        EXPECT_EQ(sprites.GetSprite(attr->csvData->prefab).Size(), Vec2(512)) << id;
        EXPECT_EQ(sprites.GetIconSprite(attr->csvData->prefab).Size(), Vec2(256)) << id;
    }
    for (const auto& [id, pet] : PetCsvData::dict) EXPECT_TRUE(sprites.GetIconSprite(pet.image)) << id;
    // An unknown name gives an empty sprite instead of an error.
    EXPECT_FALSE(sprites.GetSprite("Nobody"));

    const Bitmap icon = sprites.GetIconSprite("Warrior").Rasterise(256);
    EXPECT_EQ(icon.At(128, 128).a, 1);
    // The middle is opaque and this corner is clear, so the icon is cut out and does not fill its
    // square.
    EXPECT_EQ(icon.At(255, 0).a, 0);
}

TEST_F(ManagementTest, ThePanelFollowsTheShownGirlOnly) {
    Select("Warrior");
    Select("Archer");
    const CharacterPanel& panel = The<CharacterPanel>();
    // Any redraw would overwrite this text, so it reveals a listener left behind on the girl who
    // was shown first.
    panel.textName->text = "untouched";
    Girl("Warrior")->AddLevel(1);
    EXPECT_EQ(panel.textName->text, "untouched");

    const int level = Girl("Archer")->characterInfo()->level;
    Girl("Archer")->characterInfo()->exp = 0;
    // From 0, the first part pays for the level and a quarter of the next level's need remains, so
    // the bar stands at 0.25. The tolerance takes up rounding.
    Girl("Archer")->AddExp(LevelRow(level).needExp + LevelRow(level + 1).needExp / 4);
    EXPECT_EQ(panel.textName->text, fmt::format("Lv{} 하늬", level + 1));
    EXPECT_NEAR(panel.progressExp->fillAmount, 0.25, 1e-3);

    Select("Reaper");
    EXPECT_EQ(panel.imageCharacter->color, kGrey);
    EXPECT_EQ(Count("CharacterPanel/*/Rim"), 0);
}

TEST_F(ManagementTest, AWornItemOpensTheEquipmentTab) {
    Select("Warrior");
    Tap("SkillTab");
    Tap("CharacterPanel/Slots/Slot2");
    EXPECT_EQ(Count("EquipmentView"), 1);
    EXPECT_EQ(Count("SkillView"), 0);
}

TEST_F(ManagementTest, TheEvolutionTabOpensAtStageSix) {
    Select("Warrior");
    Info().clearedStageNum = 5;
    Tap("EvolutionTab");
    EXPECT_TRUE(Shows("스테이지 6에서 승리해야 진화가 가능합니다."));
    // The refused tap leaves the tab that was open in place.
    EXPECT_EQ(Count("StatView"), 1);
    Info().clearedStageNum = 6;
    Tap("EvolutionTab");
    EXPECT_EQ(Count("EvolutionView"), 1);
}

TEST_F(ManagementTest, ALockedGirlsPriceFollowsTheStagesWonWhileHerStatsAreOpen) {
    Select("Reaper");
    game.Settle();
    const StatView& view = The<StatView>();
    const CharacterCsvData& row = *Girl("Reaper")->csvData;
    // The number of stages still missing before her opening level. The girl is not chosen again,
    // so the event alone must bring the new price.
    for (const int ahead : {3, 1}) {
        Info().clearedStageNum = row.openLevel - ahead;
        StageSystem::instance->eventClearStage.Raise();
        game.Settle();
        EXPECT_EQ(view.textBuyPrice->text, FormatGrouped(CharacterBuyPrice(row, row.openLevel - ahead))) << ahead;
    }
}

TEST_F(ManagementTest, StatsLeaveOutBattleBuffs) {
    Select("Warrior");
    StatView& view = The<StatView>();
    const auto read = [&] {
        // Redraws first and then joins every text of the view, so one comparison covers whatever
        // the view displays.
        view.RefreshInfos();
        std::string all;
        for (const auto& text : view.Owner().GetComponentsInChildren<Text>()) all += text->text + "\n";
        return all;
    };
    const std::string calm = read();
    using enum AttributeType;
    for (const AttributeType stat : {attack, life, haste})
        Girl("Warrior")->MultiplyStatValue(ValueType::MultiplyBuff, stat, 2);
    Girl("Warrior")->AddStatValue(ValueType::AddRateBuff, dodgeRatePoint, 0.3);
    EXPECT_EQ(read(), calm);
    // A lasting multiplier does change the texts, which proves that the equality above could have
    // failed.
    Girl("Warrior")->MultiplyStatValue(ValueType::MultiplyTotal, attack, 2);
    EXPECT_NE(read(), calm);
}

TEST_F(ManagementTest, TheSkillTabFollowsItsFirstGirlAndEachUpgradeOnce) {
    Select("Warrior");
    Tap("SkillTab");
    EXPECT_EQ(Count("SkillView/*/Lock"), 2);
    EXPECT_EQ(Count("Skill1/Selected"), 1);
    Girl("Warrior")->AddGrade(1);
    EXPECT_EQ(Count("SkillView/*/Lock"), 1);

    Tap("SkillView/*/Skill2");
    const SkillView& view = The<SkillView>();
    Skill& skill = *view.currentSkill;
    // Taken before the upgrades, since a redraw that subscribes again without letting go of its
    // old listener would raise this count.
    const std::size_t listeners = skill.eventUpgradeSkill.Count();
    // These changes raise no event and appear with the redraw that follows an upgrade, the name in
    // two places.
    skill.skillName = "새 이름";
    skill.coolTime = 1.5F;
    for (int click = 0; click < 3; ++click) view.buttonUpgrade->onClick.Raise();
    EXPECT_EQ(skill.level, 4);
    EXPECT_EQ(skill.eventUpgradeSkill.Count(), listeners);
    EXPECT_EQ(SearchShown({.text = "새 이름"}).size(), 2U);
    EXPECT_TRUE(Shows("재사용 대기시간 : 1.5 초"));

    Girl("Reaper")->skillUser->skillContainer.skills.clear();
    Select("Reaper");
    // There is no skill to upgrade here, and the click must not fall through to the skill of the
    // girl before.
    view.buttonUpgrade->onClick.Raise();
    EXPECT_EQ(skill.level, 4);
    EXPECT_EQ(Count("Skill1"), 0);
}

TEST_F(ManagementTest, AGirlWithFewerTalentRowsNeverShowsOrChangesAnothers) {
    TalentCsvData::dict.At("Archer").resize(2);
    TalentCsvData::dict.At("Cleric").clear();
    Select("Warrior");
    Tap("TalentTab");
    // This choice is selected but not applied, so it could leak into the next girl.
    Tap("Rank1/Choices/Choice1");

    Select("Cleric");
    EXPECT_EQ(Count("TalentView/*/Choices"), 0);
    // With no rows on show there is nothing to apply, and the pending choice must not be applied
    // in its place; the last check of this test finds none applied.
    The<TalentView>().buttonApply->onClick.Raise();
    Select("Archer");
    EXPECT_EQ(Count("TalentView/*/Choices"), 2);
    Tap("Rank2/Choices/Choice2");
    Tap("Detail/Apply");
    // The second choice of the second rank is stored as 1 at index 1, both counted from zero, and
    // -1 stands for no choice. The list keeps six places although this girl has two rows.
    EXPECT_THAT(Girl("Archer")->characterInfo()->talentInfo->applyedIdxs, testing::ElementsAre(-1, 1, -1, -1, -1, -1));

    Select("Warrior");
    EXPECT_EQ(Count("TalentView/*/Choices"), 6);
    EXPECT_EQ(Count("TalentView/*/Applied"), 0);
}

TEST_F(ManagementTest, DestroyedScreensHearNothingMore) {
    Select("Warrior");
    // Each tab is opened once, so that its view has subscribed before the frame is destroyed.
    for (const char* tab : {"EvolutionTab", "SkillTab", "TalentTab"}) Tap(tab);
    DestroyImmediate(Scene::Current().Find("CanvasOverlay/UI/ManagementFrame"));
    EXPECT_TRUE(CharacterButton::eventChangeAttr.Empty());
    EXPECT_FALSE(CharacterPanel::GetItem(0));
    // Nothing is compared after these two calls; a listener left behind would run here on a
    // destroyed view.
    Girl("Warrior")->AddGrade(1);
    User::instance->AddStoneChargeCount(1);
}

}  // namespace
}  // namespace lantern
