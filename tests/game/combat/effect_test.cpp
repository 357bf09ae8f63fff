/*
 * Checks what effects do once a creator has put them on a fighter: rolls, damage and healing, stat
 * changes and their removal, auras, team buffs and answers to events. Effects do their work in the
 * frames after they are fired, so tests run frames or seconds before they look at life and stats.
 * `info` travels with each firing and carries flags such as `isHarmful` and `isDoubleHit`, so it
 * is set up first, and cleared or replaced where an earlier hit has left its mark. Expected values
 * build on 1000 life and a plain blow of 100.
 */
#include "game/combat/battlefield.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/effects/skill_effect.h"
#include "game/foundation/rules/random_mt.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using A = AttributeType;

class EffectTest : public CombatTest {
protected:
    // The result has no outer braces, so a caller can append further root keys, while `more` lands
    // inside the event component. A duration of 99 seconds outlasts the tests that use it, so time
    // does not end the effect.
    static std::string OnEvent(const std::string& event, const std::string& more = "") {
        return fmt::format(
            "extends: Combat/Apply, SkillEffectCharacterEvent: {{characterEvent: {}, durationTime: 99, "
            "gameObjectCreators: {{creators: [.]}}, {}}}",
            event, more);
    }

    /// How many numbers `action` draws.
    static int Draws(const std::function<void()>& action) {
        // Works on a copy of the generator. After the action one more number is drawn from the
        // real one, and the copy is stepped until it yields the same number; the steps before that
        // are the action's draws. If the action draws two, the copy gives those two and then the
        // match, so the count is 2. The action must not reseed the generator, or the copy would
        // follow another sequence. Measuring uses up one number itself.
        RandomMT before = RandomMT::instance;
        action();
        const auto next = RandomMT::instance.RandomInt();
        int draws = 0;
        while (before.RandomInt() != next) ++draws;
        return draws;
    }

    Fighter hero = Spawn(0, {0, 0, 0});
    Fighter foe = Spawn(1, {5, 0, 0});
    // Deals 100 to a dummy unless a roll or a flag changes it.
    Ref<GameObjectCreator> blow = MakeCreator("extends: Combat/Apply");
};

TEST_F(EffectTest, ACastSharesItsContextSoItDoublesOnceUnlessACreatorOverridesIt) {
    // A rate of 2 makes the double hit certain, so the losses below depend on no luck.
    AddRate(hero, A::hitRatePoint, 2);
    const auto apart = MakeCreator("extends: Combat/Apply, SkillEffectCreator: {overrideInfo: true}");
    // With a context of its own this creator doubles, 2 × 100, and leaves the flag in the shared
    // one alone.
    Fire(apart, hero, foe);
    RunFrames();
    EXPECT_EQ(Lost(foe), 200);
    EXPECT_FALSE(info->isDoubleHit);

    // Both blows carry the one context, whose flag lets a single blow double: 200 + 3 × 100 = 500.
    Fire(blow, hero, foe);
    Fire(blow, hero, foe);
    info = MakeShared<SkillUseInfo>();
    RunFrames();
    EXPECT_EQ(Lost(foe), 500);
}

TEST_F(EffectTest, EachRollDrawsOnlyWhenItCanMatter) {
    const auto hit = [&](const Ref<GameObjectCreator>& creator) {
        // The frames belong inside the measured action, because an effect may roll when it acts
        // and not just when it is fired.
        return Draws([&] {
            Fire(creator, hero, foe);
            RunFrames();
        });
    };
    EXPECT_EQ(hit(blow), 1) << "the critical roll";
    // With a chance of 0 the effect is not made, so its critical roll is not drawn either.
    EXPECT_EQ(hit(MakeCreator("extends: Combat/Apply, SkillEffectCreator: {createRate: 0}")), 1) << "its chance";
    info->isHarmful = info->canDodge = true;
    EXPECT_EQ(hit(blow), 2) << "dodge, critical";
    AddRate(hero, A::hitRatePoint, 2);
    EXPECT_EQ(hit(blow), 4) << "dodge, critical, double, critical";
    // The previous hit left its mark in the shared context, so the flag is cleared to make a
    // double possible again. At 1 life the first blow kills, and the two extra draws of the double
    // fall away.
    info->isDoubleHit = false;
    foe->life->SetLife(1);
    EXPECT_EQ(hit(blow), 2) << "a kill never doubles";
}

TEST_F(EffectTest, HitsAndHealsComputeTheirAmounts) {
    // Both fighters start at 400 of 1000 life, so 600 is missing. A `LifeRate` of 0.125 takes 125
    // of the full 1000 and leaves 275; half of the missing life takes 300 and leaves 100. With
    // `value: 8` the drain rates add up to 0.5 and count the whole 800, not the 400 that were
    // left, so `hero` gains 400. A fixed drain of 7 is not raised by `drainLife`. A resurrection
    // leaves the living as they are.
    const struct {
        const char* effect;
        A boosted;
        double by, heroLife, foeLife;
    } cases[] = {
        {"SkillEffectDamage: {applyType: LifeRate, value: 0.125}", A::haste, 0, 400, 275},
        {"SkillEffectDamage: {applyType: LifeRateByMissingLife, value: 0.5}", A::haste, 0, 400, 100},
        {"SkillEffectDamage: {}", A::criticalRatePoint, 3, 400, 180},
        {"SkillEffectDamage: {value: 8, drainValue: 0.25}", A::drainLife, 0.25, 800, 0},
        {"SkillEffectDamage: {drainType: Value, drainValue: 7}", A::drainLife, 0.25, 407, 300},
        {"SkillEffectDamage: {drainType: LifeRate, drainValue: 0.25}", A::haste, 0, 650, 300},
        {"SkillEffectDamage: {drainType: LifeRateByMissingLife, drainValue: 0.25}", A::haste, 0, 550, 300},
        {"SkillEffectCharacterInstant: {value: 2}", A::criticalRatePoint, 3, 400, 800},
        {"SkillEffectCharacterInstant: {applyType: LifeRateByMissingLife, value: 0.5}", A::haste, 0, 400, 700},
        {"SkillEffectCharacterInstant: {type: Resurrect}", A::haste, 0, 400, 400},
    };
    for (const auto& [effect, boosted, by, heroLife, foeLife] : cases) {
        // Fresh fighters for each case keep a rate added for one out of the next.
        hero = Spawn(0, {});
        foe = Spawn(1, {});
        for (const auto& fighter : {hero, foe}) fighter->life->SetLife(400);
        AddRate(hero, boosted, by);
        Apply(effect, hero, foe);
        EXPECT_DOUBLE_EQ(hero->life->life, heroLife) << effect;
        EXPECT_DOUBLE_EQ(foe->life->life, foeLife) << effect;
        EXPECT_EQ(EffectCount(), 0) << effect;
    }
}

TEST_F(EffectTest, ACriticalHitDealsAtLeastHalfAgain) {
    AddRate(hero, A::criticalRatePoint, 3);
    // A reduction of 9 would wipe out the critical bonus, but the multiplier stops at 1.5, so 100
    // becomes 150.
    AddRate(foe, A::criticalValueReduce, 9);
    Apply("SkillEffectDamage: {}", hero, foe);
    EXPECT_EQ(Lost(foe), 150);
}

TEST_F(EffectTest, OnlyHarmIsDodgedAndALifeCheckerNever) {
    AddRate(foe, A::dodgeRatePoint, 2);
    Note(foe->skillUser->eventDodgeSkill, "dodge");
    Note(hero->skillUser->eventDodgedSkill, "dodged");
    Note(hero->skillUser->eventHitSkill, "hit");
    info->isHarmful = info->canDodge = true;
    Fire(blow, hero, foe);
    // The text is there before a frame has run, as the dodge is settled when the blow is fired.
    EXPECT_THAT(Texts(), ElementsAre("회피"));

    const auto finisher = MakeCreator(
        "SkillEffectCreatorLifeChecker: {valueCheckType: Under, skillEffectPref: res:Prefabs/SkillEffect/Hit300,"
        "skillEffectLifeRemainderPref: res:Prefabs/SkillEffect/Hit10}");
    // At full life the remainder effect lands and takes 10; at 990 the other one does, 10 + 300 =
    // 310. The context is still harmful and `foe` still sure to dodge, yet neither is dodged, and
    // neither adds a word to the log.
    for (const double lost : {10, 310}) {
        Fire(finisher, hero, foe);
        RunFrames();
        EXPECT_NEAR(Lost(foe), lost, 1e-3);
    }
    EXPECT_THAT(log, ElementsAre("dodge", "dodged"));
}

TEST_F(EffectTest, QuickApplicationsStackToTheLimitInOneInstance) {
    DefineEffect("Quick", "extends: Combat/Rate, with: {add: 0.25, seconds: 1}");
    const auto buff =
        MakeCreator("extends: Combat/Apply, with: {effect: Quick}, SkillEffectCreator: {duplicateDuration: 3}");
    // The applications add up to 1, 2 and 6, but the rate stops at three stacks, 3 × 0.25 = 0.75,
    // held by one effect.
    for (const auto& [applications, haste] : {std::pair(1, 0.25), {1, 0.5}, {4, 0.75}}) {
        for (int count = 0; count < applications; ++count) Fire(buff, hero, hero);
        RunFrames();
        EXPECT_EQ(hero->GetRate(A::haste), haste);
        EXPECT_EQ(EffectCount(), 1);
    }
    // Outlasts the duration of 1 second, after which the whole stack is gone.
    RunSeconds(1.1);
    EXPECT_EQ(hero->GetRate(A::haste), 0);
}

TEST_F(EffectTest, EveryKindOfStatChangeIsTakenBackHoweverItEnds) {
    // An effect's time runs out, its bearer dies, or the system is told to drop everything.
    const std::function<void()> endings[] = {[&] { RunSeconds(1.1); }, [&] { Hit(hero, foe, 1e6); },
                                             [] { SkillEffectSystem::instance->RemoveAll(); }};
    for (const auto& end : endings) {
        // Brings `foe` back after the ending that killed it, and has to come before the snapshot
        // that the stats are compared with.
        foe->Reset();
        const auto before = foe->stats;
        Apply(
            "SkillEffectAttribute: {valueType: MultiplyBuff, attributeType: attack, value: 2, durationTime: 1},"
            "SkillEffectAttribute#2: {valueType: AddETC, attributeType: stamina, value: 8, durationTime: 1},"
            "SkillEffectAttribute#3: {valueType: ReverseRateBuff, attributeType: dodgeRatePoint, value: 0.5, "
            "durationTime: 1}",
            hero, foe);
        EXPECT_DOUBLE_EQ(foe->attack, 200);
        EXPECT_GT(foe->life->maxLife, 1000);
        EXPECT_EQ(foe->GetRate(A::dodgeRatePoint), 0.5);
        end();
        EXPECT_TRUE(foe->stats == before);
    }
}

TEST_F(EffectTest, WhatATickMakesWaitsForTheNextSweepAndRaisesNoHitEvent) {
    info->isHarmful = true;
    Apply("extends: Combat/OverTime, with: {effect: Hit100, every: 0.05, seconds: 0.19}", hero, foe);
    Note(foe->skillUser->eventHittedSkill, "hit");
    // The first tick has made its hit by now, which counts beside the effect that made it but has
    // not yet acted. It lands in the next frame.
    RunFrames(2);
    EXPECT_EQ(EffectCount(), 2);
    EXPECT_EQ(Lost(foe), 0);
    RunFrames();
    EXPECT_EQ(Lost(foe), 100);
    // Ticks at 0.05, 0.1 and 0.15 fit into 0.19 seconds, so the total stops at 300.
    RunSeconds(1);
    EXPECT_EQ(Lost(foe), 300);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(Body(foe)->ChildCount(), Body(hero)->ChildCount()) << "neither it nor its visual is left";
}

TEST_F(EffectTest, ADestroyedCastersEffectsDealNothingMoreButAreStillUndone) {
    info->isHarmful = info->canDodge = true;
    Apply("extends: Combat/OverTime, with: {every: 0.1, seconds: 1}", foe, hero);
    Apply("extends: Combat/Might, with: {times: 0.5, seconds: 1}", foe, hero);
    Apply("extends: Combat/Apply, SkillEffectAura: {auraCheckTime: 0.2, durationTime: 1, auraEffects: {creators: [.]}}",
          foe, hero);
    DefineEffect("Pending", "extends: Combat/PushingHit, SkillEffectShield: {subType: DamageRate, durationTime: 1}");
    // Fired without running a frame, so this effect is still waiting when its caster is destroyed.
    Fire(MakeCreator("extends: Combat/Apply, with: {effect: Pending}"), foe, hero);
    DestroyImmediate(Body(foe));
    // Longer than the durations of 1 second, so the halved attack must be back at 100 and no
    // effect may be left.
    RunSeconds(1.2);
    EXPECT_EQ(Lost(hero), 0);
    EXPECT_EQ(X(hero), 0);
    EXPECT_DOUBLE_EQ(hero->attack, 100);
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(EffectTest, AnAuraFollowsWhoIsInRange) {
    DefineEffect("Slow", "extends: Combat/Rate, with: {add: -0.5, seconds: 9}");
    Apply(
        "extends: Combat/Apply, with: {effect: Slow, on: SelfSplash, radius: 2}, SkillEffectAura: {durationTime: 9, "
        "auraEffects: {creators: [.]}}",
        hero, hero);
    // `foe` moves into and out of the radius of 2 around `hero`. The second stay at 1 shows that a
    // renewed check does not add the rate again: it stays at -0.5 and does not reach -1.
    for (const auto& [x, haste] : {std::pair(5.0F, 0.0), {1, -0.5}, {1, -0.5}, {5, 0}}) {
        Body(foe)->SetPosition({x, 0, 0});
        RunSeconds(0.6);
        EXPECT_EQ(foe->GetRate(A::haste), haste);
    }
}

TEST_F(EffectTest, ATeamBuffReachesExactlyTheActiveLineUp) {
    const Fighter mate = Spawn(0, {});
    const Fighter benched = Spawn(0, {});
    User& user = *User::instance;
    for (const auto& girl : {hero, mate, benched}) user.myAttrs[girl->Owner().name] = girl;
    // `benched` is in a line-up too, but in team 0, while the listener below names team 1 as the
    // active one.
    user.myTeamAttrs[0] = {hero, benched};
    user.myTeamAttrs[1] = {hero, mate};
    Battlefield::Current().activeTeam.Add([] { return 1; });
    DefineEffect("Quick", "extends: Combat/Rate, with: {add: 0.5}");
    const auto hastes = [&] {
        RunFrames();
        return std::vector{hero->GetRate(A::haste), mate->GetRate(A::haste), benched->GetRate(A::haste)};
    };
    const std::string cheer =
        "extends: Combat/Apply, with: {effect: Quick}, SkillEffectTeamBuff: {durationTime: 1, teamBuffEffects: "
        "{creators: [.]}}";
    // Neither an enemy nor a benched member sets off the buff, not even for itself.
    for (const auto& outsider : {foe, benched}) Apply(cheer, outsider, outsider);
    EXPECT_THAT(hastes(), ElementsAre(0, 0, 0));
    Apply(cheer, hero, hero);
    EXPECT_THAT(hastes(), ElementsAre(0.5, 0.5, 0));
    RunSeconds(1);
    EXPECT_THAT(hastes(), ElementsAre(0, 0, 0));
}

TEST_F(EffectTest, ACounterKeepsToItsCountAndCoolTime) {
    Apply(OnEvent("Hitted", "count: 2, innerCoolTime: 1"), foe, foe);
    info->isHarmful = true;
    // The blows are 0.6 seconds apart. The first is answered, the second falls into the cool time
    // of 1 second, and the third, at 1.2, is answered again. That uses up the count of 2, so the
    // last two go unanswered and the effect is gone.
    for (const double answered : {100, 100, 200, 200, 200}) {
        Fire(blow, hero, foe);
        RunSeconds(0.6);
        EXPECT_EQ(Lost(hero), answered);
    }
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(EffectTest, TwoWhoCounterEveryHitAnswerOnceEach) {
    info->isHarmful = true;
    for (const auto& fighter : {hero, foe}) Apply(OnEvent("Hitted"), fighter, fighter);
    // The blow costs `foe` 100, its answer costs `hero` 100, and the answer to that costs `foe`
    // another 100. There the chain must stop, or the two would go on hitting each other.
    Fire(blow, hero, foe);
    RunSeconds(1);
    EXPECT_EQ(Lost(hero), 100);
    EXPECT_EQ(Lost(foe), 200);
}

TEST_F(EffectTest, AnEventFiresAtTheOtherCharacterOnBehalfOfTheEffectsCreator) {
    const Fighter patron = Spawn(0, {});
    // A resurrection is the one effect that is made for a corpse, so one of the two always is.
    DefineEffect("Mark", "SkillEffect: , SkillEffectCharacterInstant: {type: Resurrect, value: 0}");
    // Tells for each event which side of the blow bears the effect and who counts as the sender.
    // That is the bearer, except for `Kill` and `Killed`, where it is the patron; the creator is
    // the patron throughout.
    const struct {
        const char* event;
        bool onAttacker, sentByPatron;
    } cases[] = {{"Hit", true, false},      {"Hitted", false, false},     {"Damage", true, false},
                 {"Damaged", false, false}, {"CriticalHit", true, false}, {"CriticalHitted", false, false},
                 {"Kill", true, true},      {"Killed", false, true}};
    for (const auto& [event, onAttacker, sentByPatron] : cases) {
        SCOPED_TRACE(event);
        hero = Spawn(0, {});
        foe = Spawn(1, {});
        AddRate(hero, A::criticalRatePoint, 3);
        // With 1 life left the blow kills, which the two kill events need.
        if (sentByPatron) foe->life->SetLife(1);
        const auto [bearer, other] = onAttacker ? std::pair(hero, foe) : std::pair(foe, hero);
        info = MakeShared<SkillUseInfo>(SkillUseInfo{.isPassive = true});
        // The appended key belongs to the root and makes the mark the effect that answers the
        // event.
        Apply(OnEvent(event) + ", with: {effect: Mark}", patron, bearer);
        ObjectList parties;
        // Listens on the creator that came onto the bearer with the effect, so it sees the answer
        // being made and can note its parties.
        Body(bearer)->GetComponentInChildren<GameObjectCreator>()->eventCreateStuff.Add([&](CreatedStuff& made) {
            const auto effect = made.GetComponent<SkillEffect>();
            parties = {effect->GetCreator(), effect->GetSender(), effect->GetTarget()};
        });
        // The blow gets a new context, as the passive one went with the effect that waits for the
        // event.
        info = MakeShared<SkillUseInfo>(SkillUseInfo{.isHarmful = true});
        Fire(blow, hero, foe);
        RunFrames();
        EXPECT_THAT(parties, ElementsAre(Body(patron), Body(sentByPatron ? patron : bearer), Body(other)));
        // Clears the waiting effect before the next case, since its 99 seconds are far from over.
        SkillEffectSystem::instance->RemoveAll();
    }
}

}  // namespace
}  // namespace lantern
