/*
 * Checks how a character's stats follow from levels, upgrades, runes, talents and equipment, and
 * that whatever is put on can be taken off without a remainder. Many tests edit the warrior's
 * record first and then call LogIn, which builds the character from it; the order matters, as
 * later edits to the record do not reach the stats by themselves. Talent effects arrive through
 * the frame loop, so Rate runs frames before it reads.
 */
#include "engine/scene/instantiate.h"
#include "game/character/roster_fixture.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/talent_container.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/regen_life_system.h"
#include "game/foundation/rules/random_mt.h"
#include "game/shell/shadow_manager.h"

namespace lantern {
namespace {

using testing::ElementsAre;
class AttributeContainerTest : public RosterTest {
protected:
    /// The Warrior's added rate after the frames that apply what changed.
    double Rate(AttributeType attribute) {
        RunFrames();
        return Warrior().stats[ValueType::AddRate][attribute];
    }
};

TEST_F(AttributeContainerTest, ANewCharacterHasTenLifeFollowsTheShadowSettingAndRegeneratesWhileShown) {
    const auto attr = Instantiate(Resources::Load<AttributeContainer>("Prefabs/Character/Doll"));
    EXPECT_EQ(attr->life->life, 10);
    EXPECT_EQ(attr->life->maxLife, 10);
    // Two rounds check both settings and bring back the one the test began with.
    for (int toggle = 0; toggle < 2; ++toggle) {
        EXPECT_EQ(attr->shadow->ActiveSelf(), ShadowManager::instance->isRealShadows == 0);
        ShadowManager::instance->ToggleShadow();
    }

    // Counts entries instead of asking for presence, so being registered twice would show as well.
    const auto entries = [&] { return std::ranges::count(RegenLifeSystem::instance->attributes, attr); };
    attr->Owner().SetActive(false);
    EXPECT_EQ(entries(), 0);
    attr->Owner().SetActive(true);
    EXPECT_EQ(entries(), 1);
    DestroyImmediate(&attr->Owner());
    EXPECT_EQ(entries(), 0);
    // The character is destroyed by now; a toggle would still reach it if it had stayed subscribed
    // to the setting.
    ShadowManager::instance->ToggleShadow();
}

TEST_F(AttributeContainerTest, ItKeepsItsShareOfLifeAndAResetRevivesIt) {
    LogIn();
    Life& life = *Warrior().life;
    life.SetLife(life.maxLife / 2);
    Warrior().MultiplyStatValue(ValueType::MultiplyBuff, AttributeType::life, 2);
    // The full life was 210 and the fighter had half. After doubling it has half again, 210 of
    // 420, and not the old 105.
    EXPECT_EQ(life.maxLife, 420);
    EXPECT_EQ(life.life, 210);

    life.SetLife(0);
    ASSERT_TRUE(life.IsDead());
    Warrior().Reset();
    EXPECT_FALSE(life.IsDead());
    EXPECT_EQ(life.life, 420);
}

TEST_F(AttributeContainerTest, EachLevelIsAnnouncedAfterItsRebuildAndTheExperienceLast) {
    LogIn();
    std::vector<std::string> seen;
    Warrior().eventChangeLevel.Add([&] { seen.push_back(fmt::format("{:.1f} {}", Warrior().attack, warrior->exp)); });
    Warrior().eventChangeExp.Add([&] { seen.push_back(fmt::format("exp {}", warrior->exp)); });
    EXPECT_EQ(Warrior().AddExp(700), 3);
    // A listener sees the attack of the new level before that level's cost is taken. The costs are
    // 100, 200 and 300, so 700 falls to 600, 400 and at last 100, which is announced once at the
    // end.
    EXPECT_THAT(seen, ElementsAre("20.3 700", "29.4 600", "42.7 400", "exp 100"));
    // The next level costs 400, of which 100 are there.
    EXPECT_EQ(Warrior().GetExpRatio(), 0.25F);
}

TEST_F(AttributeContainerTest, EvolvingKeepsTheAttackAndASoulResetTakesItBack) {
    LogIn();
    Warrior().AddUpgrade(1);
    EXPECT_DOUBLE_EQ(Warrior().attack, 14 * 1.15);
    EXPECT_THAT(Warrior().GetUpgradeString(), ElementsAre("공격력 +11 → 12", "최대생명력 +110 → 120"));
    Warrior().SetUpgrade(0);
    Warrior().AddGrade(1);
    // With the upgrade back at 0, one grade is worth as much attack as the one upgrade was.
    EXPECT_DOUBLE_EQ(Warrior().attack, 14 * 1.15);

    std::vector<std::string> seen;
    Warrior().eventChangeGrade.Add([&] { seen.push_back("grade"); });
    Warrior().eventChangeUpgrade.Add([&] { seen.push_back("upgrade"); });
    Warrior().ResetUpgrade();
    // The reset undoes both, and the attack returns to its plain 14.
    EXPECT_THAT(seen, ElementsAre("upgrade", "grade"));
    EXPECT_EQ(Warrior().attack, 14);
}

TEST_F(AttributeContainerTest, ARuneComesOffAsItWentOnEvenAfterASummonRecomputedIt) {
    // Set before the login, so that the rune is already applied when the test begins.
    warrior->runes[0]->level = 1;
    warrior->runes[0]->polish = 4;
    warrior->runes[0]->attributeIdx = ToInt(AttributeType::haste);
    LogIn();
    RuneInfo& rune = *warrior->runes[0];
    Profile().userStats[UserStat::attack] = 3;
    // Recomputes the rune's values after the login has added the old ones. Taking off the new
    // values instead of those added would leave a remainder in attack or haste.
    rune.SetValues();

    rune.ResetValues(ToInt(AttributeType::healUp));
    rune.AddLevel(1);
    EXPECT_EQ(rune.polish, 0);
    EXPECT_NEAR(Warrior().attack, 14 + rune.GetValue(0), 1e-3);
    EXPECT_EQ(Warrior().haste, 0);
    EXPECT_DOUBLE_EQ(Warrior().healUp, 0.8);

    // An unknown attribute is refused before anything is taken off, so the rune's present bonus
    // stays.
    EXPECT_ANY_THROW(rune.ResetValues(77));
    EXPECT_DOUBLE_EQ(Warrior().healUp, 0.8);
}

TEST_F(AttributeContainerTest, AnOpponentIsAsStrongAsAnOwnedCharacterAndLeavesNothingBehind) {
    warrior->level = 5;
    warrior->equippedItems[4] = SmallTables::Sword();
    warrior->runes[2]->level = 1;
    AddMissingAdventures(*warrior, SmallTables::Row("Warrior"));
    warrior->adventures[2]->level = 3;
    const auto opponent = MakeShared<BattleUserInfo>();
    // Both sides get the same account bonus, since the powers are compared exactly.
    opponent->statAllAdd[ToInt(AttributeType::haste)] = Profile().userInfo->statAllAdd[ToInt(AttributeType::haste)] =
        30;
    // A separate record made through JSON before the login, so the enemy shares no objects with
    // the warrior.
    auto enemy = FromJson<BattleCharacterInfo>(ToJson(*warrior));
    LogIn();

    RandomMT::SetSeed(5);
    const auto objects = scene.ObjectCount();
    EXPECT_DOUBLE_EQ(enemy.GetPower(opponent), Warrior().GetPower());
    EXPECT_DOUBLE_EQ(CharacterPower(enemy, opponent->statAllAdd, Profile().userStats), Warrior().GetPower());
    // The power is computed once and kept: this user has no bonus of 30, and still the first
    // result comes back.
    EXPECT_EQ(enemy.GetPower(MakeShared<BattleUserInfo>()), enemy.calcPower);
    const int nextDraw = RandomMT::Range(0, 1'000'000);
    // Replays the sequence from the same seed. If two draws lead to the same next number, the
    // calls above took two in all, and battles that depend on the seed stay in step.
    RandomMT::SetSeed(5);
    RandomMT::Range(0, 2);
    RandomMT::Range(0, 2);
    EXPECT_EQ(RandomMT::Range(0, 1'000'000), nextDraw) << "exactly two draws were taken";

    BattleCharacterInfo malformed;
    malformed.uniqueId = "Archer";
    malformed.grade = 99;
    EXPECT_ANY_THROW(malformed.GetPower(opponent));
    RunSeconds(6);
    // Holds after the failed calculation too: whatever was built to work out a power has to go
    // even when an exception ends the work.
    EXPECT_EQ(scene.ObjectCount(), objects);
}

TEST_F(AttributeContainerTest, ATalentReplacesItsRanksOtherChoiceAndCanBeAppliedAgainAfterABattle) {
    LogIn();
    TalentContainer& talents = *Warrior().talentContainer;
    Warrior().Owner().SetActive(false);

    talents.ApplyTalent(2, 1);
    // Choosing the same talent again must not add its 0.25 a second time.
    talents.ApplyTalent(2, 1);
    EXPECT_EQ(Rate(AttributeType::dodgeRatePoint), 0.25);
    EXPECT_EQ(Answer("/applyTalent"), Json::Parse(R"({"myCharacterIdx": 0, "rankIdx": 2, "talentIdx": 1})"));

    talents.ApplyTalent(2, 0);
    EXPECT_EQ(Rate(AttributeType::dodgeRatePoint), 0);
    EXPECT_EQ(Rate(AttributeType::regenLife), 0.25);
    // One entry for each of six ranks, with -1 where nothing is chosen.
    EXPECT_THAT(warrior->talentInfo->applyedIdxs, ElementsAre(-1, -1, 0, -1, -1, -1));

    SkillEffectSystem::instance->RemoveAll();
    RunFrames();
    EXPECT_EQ(Rate(AttributeType::regenLife), 0);
    // The record still names this talent although its effect is gone, so a matching record alone
    // must not stop it from being applied.
    talents.ApplyTalent(2, 0);
    EXPECT_EQ(Rate(AttributeType::regenLife), 0.25);
    // The ranks run from 0 to 5.
    EXPECT_ANY_THROW(talents.ApplyTalent(6, 0));
}

TEST_F(AttributeContainerTest, StoredTalentsTakeEffectAgainWithoutTellingTheServer) {
    warrior->talentInfo = MakeShared<TalentInfo>();
    // Rank 0 holds a talent that adds dodge, rank 2 the one that regenerates life.
    warrior->talentInfo->applyedIdxs = {1, -1, 0, -1, -1, -1};
    LogIn();
    TalentContainer& talents = *Warrior().talentContainer;
    Warrior().Owner().SetActive(false);
    int announced = 0;
    talents.eventApplyTalent.Add([&](int, int) { ++announced; });

    // As when the line-up is fielded, after a login and after the reset that ends every effect.
    for (int battle = 0; battle < 2; ++battle) {
        talents.ApplyStoredTalents();
        // Repeated on purpose: a second call for the same battle must leave the rates at 0.25, not
        // 0.5.
        talents.ApplyStoredTalents();
        EXPECT_EQ(Rate(AttributeType::dodgeRatePoint), 0.25) << battle;
        EXPECT_EQ(Rate(AttributeType::regenLife), 0.25) << battle;
        SkillEffectSystem::instance->RemoveAll();
        EXPECT_EQ(Rate(AttributeType::dodgeRatePoint), 0) << battle;
    }
    // Changes the record directly, as no call to ApplyTalent may happen here. This talent of rank
    // 0 adds dodge as well, so 0.5 would mean that both count.
    warrior->talentInfo->applyedIdxs[0] = 2;
    talents.ApplyStoredTalents();
    EXPECT_EQ(Rate(AttributeType::dodgeRatePoint), 0.25) << "one dodge in place of the other";
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(NothingSent());
}

}  // namespace
}  // namespace lantern
