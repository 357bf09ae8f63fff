/*
 * Checks how life is lost and regained by letting one fighter hit another and comparing what Hit
 * returns with the log, the floating texts and the life that is left. Note writes a name into the
 * shared log when its event is raised, so the log shows the order of events as well as their
 * number. Apply puts effects on a fighter, the caster given before the target. The info that goes
 * with a hit is shared as well: what a test sets in it holds for its later hits.
 */
#include "game/combat/battlefield.h"
#include "game/combat/combat_fixture.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using A = AttributeType;

class LifeTest : public CombatTest {
protected:
    Fighter hero = Spawn(0, {0, 0, 0});
    Fighter foe = Spawn(1, {5, 0, 0});
};

TEST_F(LifeTest, AKillingBlowReturnsItsOverkillAndAnnouncesInOrder) {
    // Set before the listeners are added, so that this change stays out of the log.
    foe->life->SetLife(120);
    Note(foe->life->eventChangeLife, "change");
    Note(foe->life->eventDie, "die");
    Note(hero->skillUser->eventDamageSkill, "damage");
    Note(foe->skillUser->eventDamagedSkill, "damaged");
    Note(hero->life->eventKill, "kill");
    Note(foe->life->eventKilled, "killed");

    // The whole 500 is returned although only 120 life was left.
    EXPECT_EQ(Hit(hero, foe, 500), 500);
    EXPECT_TRUE(killCheck);
    EXPECT_EQ(Body(foe)->layer, 9);

    // On a corpse a hit deals 0 and a heal does nothing; neither adds to the log or the texts.
    EXPECT_EQ(Hit(hero, foe, 500), 0);
    foe->life->ApplyHeal(Body(foe), 50, *info);
    EXPECT_THAT(log, ElementsAre("change", "die", "damage", "damaged", "kill", "killed"));
    EXPECT_THAT(Texts(), ElementsAre("500"));
}

TEST_F(LifeTest, TheReductionOfTheHitsKindIsLessenedByPenetration) {
    AddRate(foe, A::physicalDamageReduce, 0.2);
    AddRate(foe, A::magicalDamageReduce, 1.5);
    AddRate(hero, A::penetration, 0.3);
    info->valueRate = 2;
    // 100 times the valueRate of 2 is 200. Penetration is subtracted from the reduction and may
    // pass it: 0.2 - 0.3 = -0.1, so 200 * 1.1 = 220.
    EXPECT_DOUBLE_EQ(Hit(hero, foe, 100), 220);
    info->attackType = AttackType::magical;
    // A reduction of 1.5 - 0.3 = 1.2 stops at no damage instead of healing, and a hit of 0 shows
    // no text.
    EXPECT_EQ(Hit(hero, foe, 100), 0);
    EXPECT_EQ(Texts().size(), 1);
}

TEST_F(LifeTest, AReflectionRunsThroughTheAttackersPipelineAndNeverBounces) {
    Battlefield::Current().damageFactor.Add([] { return 2.0; });
    std::vector<double> recorded;
    Battlefield::Current().eventDamageDealt.Add(
        [&](AttributeContainer&, double damage) { recorded.push_back(damage); });
    for (const auto& fighter : {hero, foe}) AddRate(fighter, A::reflection, 0.25);
    AddRate(hero, A::physicalDamageReduce, 0.5);
    AddRate(foe, A::penetration, 0.5);
    Apply("SkillEffectShield: {totalAmount: 50, durationTime: 9}", foe, foe);
    info->canReflex = true;

    // The factor makes 200 of the 100, and the shield takes 50 of that.
    EXPECT_EQ(Hit(hero, foe, 100), 150);
    // If the foe's penetration counted, it would cancel the hero's reduction and cost the hero 100
    // instead of 50.
    EXPECT_EQ(Lost(hero), 200 * 0.25 * 2 * 0.5) << "the factor applies again, and penetration not at all";
    // The reflected 50 comes first because it is dealt while the hit that caused it is still
    // running. The hero has a reflection too, so a bounce would add a third entry.
    EXPECT_THAT(recorded, ElementsAre(50, 200)) << "statistics are taken before shields";
}

TEST_F(LifeTest, OnlyTheDeadAreAnnouncedAsResurrected) {
    Note(foe->life->eventResurrect, "back");
    Hit(hero, foe, 5000);
    foe->life->Resurrect(Body(hero), 300);
    foe->life->Resurrect(Body(hero), 300);
    EXPECT_THAT(log, ElementsAre("back"));
    // The second call meets a living fighter: it adds its 300 to the first 300 but announces
    // nothing.
    EXPECT_EQ(foe->life->life, 600);
    EXPECT_EQ(Body(foe)->layer, 8);
    EXPECT_EQ(Body(foe)->Position(), Vec3(0, 0, 1));
    EXPECT_TRUE(foe->skillUser->Enabled());
}

TEST_F(LifeTest, TheLivingRegenerateTogetherAndSilently) {
    const Fighter corpse = Spawn(1, {});
    for (const auto& fighter : {hero, foe, corpse}) {
        fighter->AddStatValue(ValueType::AddETC, A::regenLife, 12.5);
        fighter->life->SetLife(fighter == corpse ? 0 : 100);
    }
    RunSeconds(4.9);
    // Regeneration comes in one lump: nothing after 4.9 seconds, then 200 by 5.1.
    EXPECT_EQ(hero->life->life, 100);
    RunSeconds(0.2);
    EXPECT_DOUBLE_EQ(hero->life->life, 300);
    EXPECT_DOUBLE_EQ(foe->life->life, 300);
    EXPECT_EQ(corpse->life->life, 0);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(LifeTest, ASurvivalCancelsTheDeathHoweverManyAreAsked) {
    Apply("SkillEffectSurvive: {subType: Rate, surviveLife: 0.3, count: 1, durationTime: 9}", foe, foe);
    Apply("SkillEffectSurvive: {surviveLife: 7, count: 1, durationTime: 9}", foe, foe);
    Note(foe->life->eventDie, "die");
    Note(hero->life->eventKill, "kill");
    // Each hit uses up one effect only: first 0.3 of a life of 1000, then the fixed 7. The
    // attacker's killCheck is set even so, while no death is announced.
    for (const double left : {300, 7}) {
        killCheck = false;
        Hit(hero, foe, 5000);
        EXPECT_TRUE(killCheck);
        EXPECT_EQ(foe->life->life, left);
        EXPECT_THAT(log, IsEmpty());
    }
    Hit(hero, foe, 5000);
    EXPECT_THAT(log, ElementsAre("die", "kill"));
}

TEST_F(LifeTest, ASurvivalWithACountOfZeroIsLimitedOnlyByItsCoolTime) {
    Apply("SkillEffectSurvive: {innerCoolTime: 1, durationTime: 9}", foe, foe);
    Hit(hero, foe, 5000);
    RunSeconds(1.1);
    Hit(hero, foe, 5000);
    EXPECT_FALSE(foe->life->IsDead());
    // No time has passed since the second survival, so the cool time of 1 second still runs and
    // the blow kills.
    Hit(hero, foe, 5000);
    EXPECT_TRUE(foe->life->IsDead());
}

TEST_F(LifeTest, ShieldsAbsorbByTheirKindUntilPoolOrCountIsSpent) {
    // The hits land one after another on the same shield, and taken is what gets through. A pool
    // of 300 swallows 200, then 100 of the 250, then nothing. A count of -1 sets no limit, while
    // with 0 the shield is gone after one hit although 100 of its pool remains.
    const struct {
        const char* shield;
        std::vector<double> hits, taken;
    } cases[] = {
        {"totalAmount: 300, count: -1", {200, 250, 10}, {0, 150, 10}},
        {"totalAmount: 300, count: 0", {200, 50}, {0, 50}},
        {"totalAmount: inf, count: 2", {200, 250, 10}, {0, 0, 10}},
        {"totalAmount: 300, count: -1, innerCoolTime: 1", {50, 50}, {0, 50}},
        {"subType: DamageRate, totalAmount: 1.5, absorbAmount: 0.5, count: -1", {200, 200}, {100, 150}},
        {"subType: DamageMaxLifeRate, totalAmount: 1, totalAmount2: 0.125, count: -1", {300}, {75}},
        {"type: Critical, subType: MaxLifeRate, totalAmount: 1, absorbAmount: 0.03, count: -1", {100, 20}, {70, 0}},
        {"type: ReverseCritical, totalAmount: 500, absorbAmount: 80, count: -1", {200, 50}, {80, 50}},
        // Nothing times infinity must not poison the pool, and the hit still counts.
        {"subType: MaxLifeRate, totalAmount: 0.5, count: 2", {0, 100, 100}, {0, 0, 100}},
    };
    // In the combined rate case the pool is 1 * 100 from attack and 0.125 * 1000 from life, so 225
    // of the 300 are absorbed. An absorbAmount caps what one hit loses, as in 100 - 30 = 70; for
    // ReverseCritical it caps what one hit deals, so 200 becomes 80 and 50 stays 50.
    for (const auto& [shield, hits, taken] : cases) {
        const Fighter shielded = Spawn(1, {});
        Apply(fmt::format("SkillEffectShield: {{durationTime: 9, {}}}", shield), hero, shielded);
        std::vector<double> got;
        for (const double hit : hits) got.push_back(Hit(hero, shielded, hit));
        EXPECT_EQ(got, taken) << shield;
    }
}

TEST_F(LifeTest, AShieldShowsItsPointsUnlessTheyAreEndlessAndEveryShieldPaysForAHit) {
    Apply(
        "SkillEffectShield: {totalAmount: 40, count: -1, durationTime: 9},"
        "SkillEffectAttribute: {valueType: AddETC, attributeType: attack, value: 50, durationTime: 9}",
        foe, foe);
    Apply("SkillEffectShield: {totalAmount: inf, count: 1, durationTime: 9}", foe, foe);
    EXPECT_GT(foe->attack, 100);
    EXPECT_EQ(Hit(hero, foe, 60), 0);
    // The first shield gives its 40, the second the other 20. Its points are infinite, so a word
    // is shown in place of a number.
    EXPECT_THAT(Texts(), ElementsAre("40", "흡수"));
    EXPECT_DOUBLE_EQ(foe->attack, 100) << "what shares the shield's object ends with it";
    // Both shields are spent by the one hit, and each must take its listener away with it.
    EXPECT_TRUE(foe->life->eventBeforeApplyDamage.Empty());
}

TEST_F(LifeTest, AReflectionEffectDamagesItsCreatorUntilItsTotalIsSpent) {
    const Fighter guardian = Spawn(1, {});
    Apply("SkillEffectReflex: {subType: DamageRate, reflexAmount: 0.2, rangeType: Melee, count: -1, durationTime: 9}",
          guardian, foe);
    // Neither a hit without canReflex nor one from the wrong range is reflected.
    Hit(hero, foe, 10);
    info->canReflex = true;
    info->rangeType = RangeType::Range;
    Hit(hero, foe, 10);
    EXPECT_EQ(Lost(guardian), 0);

    info->rangeType = RangeType::Melee;
    // Lost adds up over the hits. 0.2 * 200 sends 40; 0.2 * 500 would send 100, but only 60 of the
    // total of 100 is left; the third hit sends nothing.
    for (const auto& [hit, sent] : {std::pair(200, 40), {500, 100}, {100, 100}}) {
        EXPECT_EQ(Hit(hero, foe, hit), hit);
        EXPECT_EQ(Lost(guardian), sent);
    }
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(LifeTest, AHitOfNothingIsReflectedAsNothing) {
    Apply("SkillEffectReflex: {subType: DamageRate, count: 2, durationTime: 9}", hero, foe);
    info->canReflex = true;
    // The hit of 0 uses one of the two counts, the first 30 the other, so the last 30 is not
    // reflected.
    for (const double hit : {0, 30, 30}) Hit(hero, foe, hit);
    EXPECT_EQ(Lost(hero), 30);
}

}  // namespace
}  // namespace lantern
