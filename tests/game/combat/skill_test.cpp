/*
 * Checks how skills are chosen, aimed, timed and interrupted, using casters built from YAML that
 * fight a foe one unit away. Caster spawns a fighter with the given skills as children, and Blow
 * writes one such skill, so most tests read their results from the foe's lost life in hundreds.
 * The grade and row of the fixture decide which skills are open to fighters spawned later, so they
 * are set before the caster. Many tests destroy a caster at once before making the next, as two of
 * them would both hit the same foe.
 */
#include "engine/assets/resources.h"
#include "game/character/rules/character_info.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/creators/skill_effect_creator.h"
#include "game/combat/skills/passive.h"
#include "game/combat/skills/skill_state.h"

namespace lantern {
namespace {

using testing::ElementsAre;

/// A skill that hits for 100.
std::string Blow(int number, const std::string& skill, const std::string& casting = "channelingTime: [0.1]",
                 const std::string& more = "") {
    // Doubled braces come out as single ones, while braces inside the arguments are left as they
    // are. The text ends in a comma, so that several blows can simply be joined with +.
    return fmt::format(
        "Skill{}: {{extends: Combat/Skill, Skill: {{{}}}, SkillStateCasting: {{{}}}, children: {{Hit: {{extends: "
        "Combat/Apply}}}}, {}}},",
        number, skill, casting, more);
}

class SkillTest : public CombatTest {
protected:
    Fighter Caster(const std::string& skills) { return Spawn(0, {0, 0, 0}, fmt::format("children: {{{}}}", skills)); }

    /// The number of the skill that it chooses in its first step.
    int Choice(const std::string& skills) {
        // Uses a fresh caster each time, so that no cool time or running skill carries over from
        // one choice to the next.
        const Fighter caster = Caster(skills);
        RunFrames();
        const auto chosen = caster->skillUser->currentActiveSkill;
        // Takes the last character of the name as the number, which works for Skill1 to Skill9. 0
        // means that no skill was chosen.
        const int number = chosen ? chosen->Owner().name.back() - '0' : 0;
        DestroyImmediate(Body(caster));
        return number;
    }

    /// The steps, counted from the skill's start, in which it fires and then ends.
    std::vector<int> Schedule(const Fighter& caster) {
        std::vector<int> steps;
        int step = 0;
        Skill& skill = SkillOf(caster, 1);
        // The count starts at 0 in the step in which the skill starts, however many steps the
        // caster needed to get that far.
        skill.eventStartSkill.Add([&](Skill&) { step = 0; });
        caster->skillUser->eventHitSkill.Add([&](auto, auto) { steps.push_back(step); });
        skill.eventEndSkill.Add([&](Skill&) { steps.push_back(step); });
        // 100 frames are 2 seconds. The skill needs a longer cool time, or a second use would add
        // its steps to the list.
        for (int frame = 0; frame < 100; ++frame, ++step) RunFrames();
        // The listeners refer to local variables, so the caster has to go before this returns.
        DestroyImmediate(Body(caster));
        return steps;
    }

    Fighter foe = Spawn(1, {1, 0, 0});
};

TEST_F(SkillTest, TheHighestUnlockedSkillInReachWinsAndElseTheLowest) {
    const std::string near = "targetSearcher: {radius: 0.5}";
    const std::string inReach = Blow(1, "") + Blow(2, "") + Blow(3, "");
    // The foe is 1 away and the radius is 0.5, so none of these three reaches it.
    const std::string outOfReach = Blow(1, near) + Blow(2, near) + Blow(3, near);
    EXPECT_EQ(Choice(inReach), 3);
    EXPECT_EQ(Choice(outOfReach), 1);
    EXPECT_EQ(Choice(Blow(1, "") + Blow(2, "targetSearcher: {radius: 1}")), 1) << "at exactly its reach";
    // The second skill wants two targets and there is only one foe, so the choice falls back to
    // the first.
    EXPECT_EQ(Choice(Blow(1, "") + Blow(2, "skillSelectConditions: [{needAmount: 2}]")), 1);

    row.openGrade = 2;
    // The scan goes down from 3. At the opening grade it takes skill 2 although that is out of
    // reach, and never gets to skill 1, which would reach.
    EXPECT_EQ(Choice(Blow(1, "") + Blow(2, near) + Blow(3, near)), 2) << "the scan stops at the opening grade";
    grade = 2;
    EXPECT_EQ(Choice(inReach), 2);
    grade = 0;
    EXPECT_EQ(Choice(inReach), 0);
    // The grade is still 0 here: for a monster it locks nothing.
    row.isMonster = true;
    EXPECT_EQ(Choice(inReach), 3);
}

TEST_F(SkillTest, AnEvolutionAppliesTheNewPassiveAtOnceAndNoneTwice) {
    grade = 1;
    DefineEffect("Quick", "extends: Combat/Rate, with: {add: 0.25}");
    const Fighter caster = Caster(Blow(1, "") + "Skill2: {extends: Combat/Passive, with: {effect: Quick}}");
    // The grades are 1, 2 and 3 in turn. The passive is locked at first, opens at 2, and the rise
    // to 3 must not add a second 0.25.
    for (const double haste : {0.0, 0.25, 0.25}) {
        RunFrames();
        EXPECT_EQ(caster->GetRate(AttributeType::haste), haste);
        ++caster->characterInfo()->grade;
        caster->eventChangeGrade.Raise();
    }
}

TEST_F(SkillTest, APassiveComponentKeepsItsEffectWhileItIsEnabled) {
    DefineEffect("Quick", "extends: Combat/Rate, with: {add: 0.25}");
    const Fighter owner = Spawn(0, {},
                                "Passive: {gameObjectCreators: {creators: [Own]}}, children: {Own: {extends: "
                                "Combat/Apply, with: {effect: Quick}}}");
    RunFrames();
    // Death alone does not end the effect; only switching the component off below does.
    Hit(foe, owner, 5000);
    RunFrames();
    EXPECT_EQ(owner->GetRate(AttributeType::haste), 0.25);
    owner->GetComponent<Passive>()->SetEnabled(false);
    EXPECT_EQ(owner->GetRate(AttributeType::haste), 0);
}

TEST_F(SkillTest, TargetsAreOrderedAsTheSkillSays) {
    // Farther away than the foe at 1, yet it is to be picked as the nearest: the tag makes it
    // count as closer than it stands.
    const Fighter bulky = Spawn(1, {1.5F, 0, 0}, "tag: DistanceMod");
    const Fighter wounded = Spawn(1, {3, 0, 0});
    const Fighter mighty = Spawn(1, {2, 0, 0});
    wounded->life->SetLife(10);
    mighty->AddStatValue(ValueType::AddETC, AttributeType::attack, 50);
    // Without an order the nearest wins, and Descending picks the farthest, at 3. LifeRate takes
    // the one with 10 life left, and Power from the top the one with 50 more attack.
    for (const auto& [order, expected] : {std::pair("", bulky),
                                          {"sortOrder: Descending", wounded},
                                          {"sortType: LifeRate", wounded},
                                          {"sortType: Power, sortOrder: Descending", mighty}}) {
        const Fighter caster = Caster(Blow(1, order));
        RunFrames();
        EXPECT_EQ(SkillOf(caster, 1).target, Body(expected)) << order;
        DestroyImmediate(Body(caster));
    }
}

TEST_F(SkillTest, TargetsAtTheSameDistanceKeepTheOrderInWhichTheyWereSeen) {
    // Two rings of twelve, each all at one distance (5 and the root of 50), met in no order of angle: enough of them
    // that a sort which only compares the distance would not keep the ties as they came.
    const std::array<glm::vec2, 12> near{
        {{3, 4}, {-5, 0}, {4, -3}, {0, 5}, {-3, -4}, {5, 0}, {-4, 3}, {0, -5}, {3, -4}, {-4, -3}, {4, 3}, {-3, 4}}};
    const std::array<glm::vec2, 12> far{
        {{1, 7}, {-5, -5}, {7, -1}, {-1, -7}, {5, 5}, {-7, 1}, {1, -7}, {5, -5}, {-7, -1}, {-1, 7}, {7, 1}, {-5, 5}}};
    std::vector<Ref<GameObject>> nearRing, farRing;
    // All are spawned before the caster, which looks around only when it appears and then twice a
    // second; its first step must already know them in this order.
    for (const glm::vec2& at : near) nearRing.push_back(Body(Spawn(1, {at.x, 0, at.y})));
    for (const glm::vec2& at : far) farRing.push_back(Body(Spawn(1, {at.x, 0, at.y})));
    std::vector nearestFirst{Body(foe)};
    nearestFirst.insert(nearestFirst.end(), nearRing.begin(), nearRing.end());
    nearestFirst.insert(nearestFirst.end(), farRing.begin(), farRing.end());
    // Only the rings change places. Inside each the order of spawning stays, so simply reversing
    // the nearest-first list would be wrong.
    std::vector farthestFirst(farRing);
    farthestFirst.insert(farthestFirst.end(), nearRing.begin(), nearRing.end());
    farthestFirst.push_back(Body(foe));
    for (const auto& [order, expected] : {std::pair("", nearestFirst), {"sortOrder: Descending", farthestFirst}}) {
        const Fighter caster = Caster(Blow(1, order));
        RunFrames();
        EXPECT_THAT(SkillOf(caster, 1).targets, testing::ElementsAreArray(expected)) << order;
        DestroyImmediate(Body(caster));
    }
}

TEST_F(SkillTest, ItWalksIntoReachAndStartsItsCoolTimeWhenItSays) {
    Body(foe)->SetPosition({4, 0, 0});
    const Fighter early = Caster(Blow(1, "coolTime: 9, coolApplyType: Start", "channelingTime: [1, 1]"));
    const Fighter late = Caster(Blow(1, "coolTime: 9, startCoolTime: 4", "channelingTime: [1, 1]"));
    RunSeconds(1.5);
    // It walks from 0 towards the foe at 4 and stops as soon as its reach allows, then starts to
    // cast.
    EXPECT_NEAR(X(late), 2.3, 0.07);
    // A startCoolTime does not hold back a newly spawned caster, and the cool time has not begun,
    // as nothing has been fired yet.
    EXPECT_EQ(SkillOf(late, 1).remainCoolTime, 0);
    RunSeconds(2);
    // Two casters with two hits of 100 each.
    EXPECT_EQ(Lost(foe), 400);
    // One cool time starts with the skill and the other with the first firing, 1 second later. Had
    // it started at the end of the skill, the difference would be 2.
    EXPECT_NEAR(SkillOf(late, 1).remainCoolTime - SkillOf(early, 1).remainCoolTime, 1, 0.05);
    late->skillUser->Reset(true);
    // Reset(true) is what puts the startCoolTime into force.
    EXPECT_EQ(SkillOf(late, 1).remainCoolTime, 4);
}

TEST_F(SkillTest, PhasesCarryTheirOvershootAndHasteShortensThem) {
    const std::string volley =
        Blow(1, "coolTime: 9", "castTime: 0.505, channelingTime: [0.21, 0.21, 0.21], recoverTime: 0.3");
    // The first firing is due after 0.505 + 0.21 = 0.715 seconds, which is the 36th step, or 35
    // counted from 0. The next are due at 0.925 and 1.135 and the end at 1.435. Rounding every
    // phase up to whole steps instead would give 36, 47, 58 and 73.
    EXPECT_THAT(Schedule(Caster(volley)), ElementsAre(35, 46, 56, 71));
    const Fighter quick = Caster(volley);
    AddRate(quick, AttributeType::haste, 1);
    // A haste of 1 halves every phase, the recovery included: 0.3575 seconds for the first firing
    // is step 17, and 0.7175 for the end is step 35.
    EXPECT_THAT(Schedule(quick), ElementsAre(17, 23, 28, 35));
    EXPECT_THAT(Schedule(Caster(Blow(1, "coolTime: 9", "channelingTime: [0, 0]"))), ElementsAre(1, 2, 3))
        << "a phase a step";
}

TEST_F(SkillTest, AChainThatRunsOutOfTargetsStopsOrFiresAtTheLastPosition) {
    const Fighter second = Spawn(1, {6, 0, 0});
    // The chain takes each target once, so after two of its four firings none is left. Normal ends
    // there. Position fires twice more at the place of the second target, for 100 + 2 * 100.
    for (const auto& [check, onSecond] : {std::pair("Normal", 100), {"Position", 300}}) {
        const Fighter caster =
            Caster(Blow(1, fmt::format("coolTime: 9, fireSearchType: UniqueSearchDone, targetCheckType: {}", check),
                        "channelingTime: [0.1, 0.1, 0.1, 0.1]") +
                   "Skill1/Hit: {SkillEffectCreator: {targetType: TargetSplash}}");
        RunSeconds(1);
        EXPECT_EQ(Lost(foe), 100) << check;
        EXPECT_EQ(Lost(second), onSecond) << check;
        DestroyImmediate(Body(caster));
        // The enemies serve both rounds and need their full life back for the second.
        for (const auto& enemy : {foe, second}) enemy->Reset();
    }
}

TEST_F(SkillTest, ACancelDuringThePostDelayLetsItRunOut) {
    const Fighter caster = Caster(Blow(1, "", "channelingTime: [0.1], postDelayTime: 1"));
    RunSeconds(0.5);
    // The hit came after 0.1 seconds, so the delay runs until 1.1. Reset(false) must not shorten
    // it: at 1.0 there is still only one hit.
    caster->skillUser->Reset(false);
    RunSeconds(0.5);
    EXPECT_EQ(Lost(foe), 100);
    // Reset(true) drops the rest of the delay, and a new use with its 0.1 seconds of channeling
    // fits into the next 0.2.
    caster->skillUser->Reset(true);
    RunSeconds(0.2);
    EXPECT_EQ(Lost(foe), 200);
}

TEST_F(SkillTest, AFiringThatSetsOffAnotherSkillEndsItsOwnUseCleanly) {
    grade = 1;
    const Fighter caster = Caster(Blow(1, "coolTime: 9", "channelingTime: [0.1, 0.1, 0.1]") +
                                  Blow(2, "coolTime: 9", "channelingTime: [2]"));
    // The first hit of the caster sets off Skill2 from inside the firing of Skill1. The count of 1
    // keeps later hits from doing it again.
    Apply(
        "SkillUseTrigger: {skillName: Skill2}, SkillEffectCharacterEvent: {characterEvent: Hit, count: 1, "
        "durationTime: 9, gameObjectCreators: {creators: [.]}}",
        caster, caster);
    RunSeconds(1);
    // Skill1 loses its two remaining firings, and Skill2 needs 2 seconds before it fires, so 100
    // is all.
    EXPECT_EQ(Lost(foe), 100);
    EXPECT_EQ(caster->skillUser->currentActiveSkill, &SkillOf(caster, 2)) << "though it is locked";
    // The interrupted skill has to leave its state ready for another use; otherwise it would stay
    // blocked after its cool time.
    EXPECT_TRUE(SkillOf(caster, 1).GetComponent<ISkillState>()->CanStart());
}

TEST_F(SkillTest, AChargeCatchesATargetThatStepsAwayAndHitsOnce) {
    Body(foe)->SetPosition({6, 0, 0});
    const Fighter caster =
        Caster("Skill1: {extends: Combat/Charge, Skill: {coolTime: 9}, children: {Hit: {extends: Combat/Apply}}}");
    bool dodged = false;
    caster->mover->eventArrive.Add([&](Mover&) {
        // Steps away at the first arrival only. Doing so each time would keep the charge running
        // after it.
        if (!std::exchange(dodged, true)) Body(foe)->SetPosition({8, 0, 0});
    });
    RunSeconds(0.2);
    EXPECT_EQ(caster->mover->currentSpeed, 12);
    RunSeconds(1);
    // The charge goes on to the new place and stops 0.6 before it.
    EXPECT_NEAR(X(caster), 7.4, 0.04);
    EXPECT_EQ(Lost(foe), 100);
    // The speed is four times as high during the charge and must be back at 3 afterwards.
    EXPECT_EQ(caster->mover->currentSpeed, 3);
    EXPECT_FALSE(caster->skillUser->currentActiveSkill);
}

TEST_F(SkillTest, SkillMoversGoTheirWaysForTheirTime) {
    // At twice the speed of 3 the move covers 3 units in half a second, forwards or backwards.
    // Towards the target it ends on arrival, at 1.
    for (const auto& [type, x] : {std::pair("ToFront", 3), {"ToBack", -3}, {"ToTargetPosition", 1}}) {
        const Fighter caster =
            Caster(Blow(1, "", "channelingTime: [9]",
                        fmt::format("SkillMover: {{type: {}, speedMod: 2, startTime: 0.3, endTime: 0.5}}", type)));
        RunSeconds(0.28);
        EXPECT_EQ(X(caster), 0) << type;
        RunSeconds(1);
        EXPECT_NEAR(X(caster), x, 0.15) << type;
        EXPECT_EQ(caster->mover->currentSpeed, 3) << type;
    }
}

TEST_F(SkillTest, AKnockBackInterruptsAChargeAndStillPushes) {
    Body(foe)->SetPosition({6, 0, 0});
    const Fighter caster =
        Caster("Skill1: {extends: Combat/Charge, Skill: {coolTime: 9}, children: {Hit: {extends: Combat/Apply}}}");
    RunSeconds(0.1);
    Apply("SkillEffectForcer: {forcerType: KnockBack, value: 8, durationTime: 0.5}", foe, caster);
    RunSeconds(1);
    // After 0.1 seconds at a speed of 12 the caster is at about 1.2 at most. The push of 8 * 0.5 =
    // 4 then carries it to -2.8 or beyond, so it must run in full.
    EXPECT_LT(X(caster), -2);
    EXPECT_EQ(caster->mover->currentSpeed, 3);
}

TEST_F(SkillTest, AnEmpoweredSkillStepsThroughItsValuesAndReverts) {
    const Fighter caster = Caster(Blow(1, "coolTime: 0.5, startCoolTime: 0.5"));
    // Makes the startCoolTime count, so that the effect is in place before the first use.
    caster->skillUser->Reset(true);
    Apply("SkillEffectSkill: {skillName: Skill1, values: [1, 0.5, 0.25], availableCount: 3, durationTime: 9}", caster,
          caster);
    std::vector<double> losses;
    foe->life->eventChangeLife.Add([&](Life&) { losses.push_back(Lost(foe)); });
    RunSeconds(2.8);
    // The sums grow by 200, 150, 125 and 100: the base of 100 raised by 1, 0.5 and 0.25, then the
    // plain skill again once the three uses are spent.
    EXPECT_THAT(losses, ElementsAre(200, 350, 475, 575));
}

TEST_F(SkillTest, OverlappingChangesGiveEachCreatorAndCheckerItsOwnValueBack) {
    const Fighter caster = Caster(Blow(1, "targetSearcher: {requireCheckers: [{checkType: Under}]}") +
                                  "Skill1/Own: {extends: Combat/Apply, with: {on: Self}}");
    // Puts two changes on the skill at once, one for the target type of its creators and one for
    // the check type of its condition.
    const auto change = [&](const char* targetType, const char* checkType, double seconds) {
        const auto common = fmt::format("skillName: Skill1, type: ChangeSomething, durationTime: {}", seconds);
        Apply(fmt::format("SkillEffectSkill: {{{0}, targetType: {1}}}, SkillEffectSkill#2: {{{0}, subType: "
                          "RequireCheckerCheckType, checkType: {2}}}",
                          common, targetType, checkType),
              caster, caster);
    };
    const Skill& skill = SkillOf(caster, 1);
    const auto now = [&] {
        // Two creators that were set up differently, so a single remembered value given back to
        // both would be noticed.
        const auto& creators = skill.gameObjectCreators.creators;
        return std::tuple(creators[0].As<SkillEffectCreator>()->targetType,
                          creators[1].As<SkillEffectCreator>()->targetType,
                          skill.targetSearcher.requireCheckers[0].checkType);
    };
    const auto before = now();
    change("SelfSplash", "OrUnder", 0.5);
    change("TargetSplash", "Exactly", 1);
    RunSeconds(0.7);
    // The first change has run out while the second still holds. Its end must not bring the
    // original values back over those of the second.
    EXPECT_EQ(now(), std::tuple(TargetType::TargetSplash, TargetType::TargetSplash, ValueChecker::CheckType::Exactly));
    RunSeconds(0.5);
    EXPECT_EQ(now(), before);
}

TEST_F(SkillTest, TemplatesThatCouldNotWorkAreRefusedAtLoad) {
    DefineEffect("Brief", "extends: Combat/Rate, with: {seconds: 5}");
    DefineEffect("Half", "extends: Combat/Guard, with: {share: 0.5}");
    // Each pair is a template and a part of the message it must fail with. The text is compared so
    // that a template refused for some other reason does not pass.
    for (const auto& [yaml, complaint] : {
             std::pair("extends: Combat/Passive, with: {effect: Brief}", "last forever"),
             {"extends: Combat/Passive, with: {effect: Half}, Skill: {isHarmful: true}", "not harmful"},
             {"SkillStateCasting: {}", "channelingTime"},
             {"extends: Combat/Charge, SkillMover: {endTime: 1}, children: {Hit: {extends: Combat/Apply}}",
              "only by arriving"},
             {"extends: Combat/Charge, children: {Hit: {extends: Combat/Launch, with: {projectile: Arrow}}}",
              "no projectiles"},
             {"extends: Combat/Might, with: {times: 0}", "taken back"},
             {"extends: Combat/Apply, with: {effect: Half}, SkillEffectCreator: {duplicateDuration: 2}", "taken back"},
             {"extends: Combat/Missile, ProjectileMove: {enabled: true}", "switched off"},
             {"extends: Combat/Piercer, with: {speed: 50}", "too fast"},
             {"extends: Combat/Piercer, with: {seconds: inf}, Projectile: {lifeTime: inf}", "never end"},
         }) {
        // Defines the same name anew for each case, so every load has to read the new definition.
        Define("Faulty", fmt::format("{{{}}}", yaml));
        EXPECT_THAT([] { Resources::Load("Faulty"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)))
            << yaml;
    }
}

}  // namespace
}  // namespace lantern
