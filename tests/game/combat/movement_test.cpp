/*
 * Checks walking, forced movement, sight and target searches by stepping the scene and comparing
 * positions, events and lists of objects. The fighters walk 3 units a second and a frame lasts
 * 0.02 seconds, so one frame moves them 0.06. Forces arrive as effects through Apply and switch
 * the skills of their target off while they last, which is why many tests end by asking whether
 * the skills are enabled again.
 */
#include "game/combat/combat_fixture.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/forcer.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MovementTest : public CombatTest {
protected:
    Fighter hero = Spawn(0, {0, 0, 0});
    Fighter foe = Spawn(1, {5, 0, 0});
};

TEST_F(MovementTest, ArrivalIsExactAndAListenerMayWalkOnFromIt) {
    Mover& mover = *hero->mover;
    Note(mover.eventEnd, "end");
    Note(mover.eventMove, "move");
    Note(mover.eventArrive, "arrive");
    // Added after Note, so the arrival is logged before the listener gives a new destination from
    // inside the event.
    mover.eventArrive.Add([&](Mover&) { mover.WalkTo({0.1F, 0, 9}); });
    mover.WalkTo({0.1F, 0, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(X(hero), 0.06F);
    EXPECT_NEAR(Body(hero)->Forward().x, 1, 1e-5);
    RunFrames();
    // A second full step would end at 0.12; it is cut short at the destination instead.
    EXPECT_EQ(X(hero), 0.1F);
    EXPECT_THAT(log, ElementsAre("move", "end", "move", "arrive"));
    RunFrames();
    EXPECT_FLOAT_EQ(Body(hero)->Position().z, 0.06F);
}

TEST_F(MovementTest, AnInstantMoveThatIsRedirectedFromInsideStepsOnce) {
    hero->mover->SetSpeed(Mover::kInstant);
    hero->mover->eventMove.Add([](Mover& mover) { mover.SetDestination(mover.targetPosition + Vec3(1, 0, 0)); });
    hero->mover->SetDestination({7, 0, 0});
    // The destination set from inside the move is kept for later. Were it followed at once, each
    // step would set off the next without end.
    EXPECT_EQ(X(hero), 7);
    EXPECT_EQ(hero->mover->targetPosition.x, 8);
}

TEST_F(MovementTest, AStunWaitsForThePushToEnd) {
    Apply("SkillEffectForcer: {forcerType: KnockBack, value: 4, durationTime: 0.5}", hero, foe);
    Apply("SkillEffectForcer: {forcerType: Stun, durationTime: 1}", hero, foe);
    RunSeconds(0.4);
    EXPECT_THAT(Texts(), IsEmpty());
    // The foe is pushed away along x but keeps its face to the hero.
    EXPECT_NEAR(Body(foe)->Forward().x, -1, 1e-5);
    RunSeconds(0.4);
    EXPECT_THAT(Texts(), ElementsAre("기절"));
    EXPECT_FALSE(foe->skillUser->Enabled());
    RunSeconds(0.3);
    // The stun's second runs from when it was applied, not from the end of the push: it shows from
    // 0.5 and is over by 1.1.
    EXPECT_EQ(Texts().back(), "기절 끝");
    EXPECT_TRUE(foe->skillUser->Enabled());
    // 4 units a second for half a second take the foe from 5 to 7; the stun adds no movement.
    EXPECT_NEAR(X(foe), 7, 0.1);
}

TEST_F(MovementTest, APullEndsBesideItsCasterOrWithIt) {
    const std::string pull = "SkillEffectForcer: {forcerType: Pull, value: 5, durationTime: 9}";
    Apply(pull, hero, foe);
    // At 5 units a second the way is done in under a second, so the force ends by arriving and not
    // by its duration of 9.
    RunSeconds(2);
    EXPECT_NEAR(X(foe), 0.75, 0.06);
    EXPECT_TRUE(foe->skillUser->Enabled());

    const Fighter far = Spawn(0, {20, 0, 0});
    Apply(pull, far, foe);
    // Destroyed before the first step of the pull: the foe must stay about where it is and get its
    // skills back.
    DestroyImmediate(Body(far));
    RunSeconds(1);
    EXPECT_LT(X(foe), 1);
    EXPECT_TRUE(foe->skillUser->Enabled());
}

TEST_F(MovementTest, AnImmunityEndsASingleForceAndRefusesNewOnes) {
    const std::string stun = "SkillEffectForcer: {forcerType: Stun, durationTime: 9}";
    const std::string immunity = "SkillEffectImmune: {forcerType: Stun, durationTime: 9}";
    for (const auto& effect : {stun, immunity, stun}) Apply(effect, hero, foe);
    EXPECT_TRUE(foe->skillUser->Enabled());
    // With two stuns at work the immunity frees nobody, unlike the single stun above.
    for (const auto& effect : {stun, stun, immunity}) Apply(effect, foe, hero);
    EXPECT_FALSE(hero->skillUser->Enabled());
}

TEST_F(MovementTest, DyingDuringAPushLeavesTheSkillsOff) {
    Apply("SkillEffectForcer: {forcerType: KnockBack, value: 4, durationTime: 0.5}", hero, foe);
    Hit(hero, foe, 5000);
    RunSeconds(1);
    EXPECT_FALSE(foe->skillUser->Enabled());
    // The full push would have reached 7, so death stops the movement as well.
    EXPECT_LT(X(foe), 5.1);
}

TEST_F(MovementTest, SightIsRenewedTwiceASecondAndTheDeadHaveNone) {
    // The hero looked around when it was spawned, before the foe existed.
    EXPECT_THAT(hero->eyer->seeingEntities, ElementsAre(Body(hero)));
    RunSeconds(0.52);
    EXPECT_THAT(hero->eyer->seeingEntities, ElementsAre(Body(hero), Body(foe)));
    Hit(foe, hero, 5000);
    // No time passes between the blow and this check, nor between the resurrection and the next
    // one: both must renew the sight themselves.
    EXPECT_THAT(hero->eyer->seeingEntities, IsEmpty());
    hero->life->Resurrect(Body(hero), 1);
    EXPECT_THAT(hero->eyer->seeingEntities, testing::Contains(Body(foe)));
}

TEST_F(MovementTest, SearchesSeeConesCorpsesAndLimitsAsTheyAreNow) {
    const Fighter behind = Spawn(1, {-4, 0, 0});
    const Fighter near = Spawn(1, {-1, 0, 0});
    const Fighter mate = Spawn(0, {1, 0, 0});
    Body(hero)->LookAt({1, 0, 0});
    TargetSearcherCircle searcher;
    const auto find = [&](TargetType type, const Ref<GameObject>& target = nullptr) {
        ObjectList found;
        TargetSearcherStatic::GetTarget(type, Body(hero), target, {-4, 0, 0}, searcher, found);
        return found;
    };

    searcher.angle = 90;
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(foe)));
    // Both extra circles hold the same fighter behind the hero's back, and it must be found once
    // only.
    searcher.additionalTargets = {{.radius = 2}, {.radius = 2}};
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(foe), Body(near)));

    searcher = {};
    searcher.targetLimitCount = 2;
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(near), Body(behind)));
    EXPECT_THAT(find(TargetType::TargetSplash), ElementsAre(Body(behind), Body(near))) << "nearest to the position";
    // Leaving out the target brings the finds down to the limit of 2. Only a list that is too long
    // is sorted by distance before it is cut; this one keeps the order of spawning, though near is
    // closer to the position.
    EXPECT_THAT(find(TargetType::TargetSplashExceptTarget, Body(behind)), ElementsAre(Body(foe), Body(near)));

    Hit(hero, near, 5000);
    // No frame runs after the move and the death, so the search has to read position and life
    // itself and not rely on what was last seen.
    Body(behind)->SetPosition({-40, 0, 0});
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(foe)));
    searcher.targetCondition.targetState = TargetCondition::State::Dead;
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(near)));

    // Replaces the whole condition, so the search is back to the living.
    searcher.targetCondition = {.applyAlliance = AllianceType::Friend};
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(hero), Body(mate)));
    EXPECT_THAT(find(TargetType::SelfSplashExceptSelf), ElementsAre(Body(mate)));
    searcher.targetCondition.applyAlliance = AllianceType::FriendWithoutSelf;
    EXPECT_THAT(find(TargetType::SelfSplash), ElementsAre(Body(mate)));
}

}  // namespace
}  // namespace lantern
