/*
 * Checks what a creator puts into the scene when fired: pooled visuals, items, projectiles and
 * summoned characters. A typical test writes its creator in YAML, fires it from `hero` at x = 0 to
 * `foe` at x = 5 and runs the clock before it looks at lost life, positions or pool counts. Life
 * starts at 1000 and a standard hit takes 100, so a loss of 300 reads as three hits. Several tests
 * also count what is left in the scene or in flight afterwards.
 */
#include "engine/assets/resources.h"
#include "game/character/rules/character_info.h"
#include "game/character/small_tables.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/view/effect.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CreatorTest : public CombatTest {
protected:
    // Defines the projectile under the one name `Shot`, so each call gives that name a new
    // meaning. `more` is spliced in as further root keys of the launcher and may be empty.
    Ref<GameObjectCreator> Launcher(const std::string& projectile, const std::string& more = "") {
        Define("Prefabs/Projectile/Shot", fmt::format("{{{}}}", projectile));
        return MakeCreator("extends: Combat/Launch, with: {projectile: Shot}, " + more);
    }

    static std::size_t InFlight() { return Projectile::Pool().Spawned().size(); }

    /// Where the visuals that are out stand along x; they are then put away.
    static std::vector<float> TakeVisuals() {
        // The positions are read before `DisableAll` puts the visuals away, which in turn keeps
        // them out of the next reading.
        std::vector<float> places;
        for (const auto& visual : Effect::Pool().Spawned()) places.push_back(visual->Owner().Position().x);
        Effect::DisableAll();
        return places;
    }

    // Members are built after the base constructor, so the scene and the pools are ready when
    // these two are spawned.
    Fighter hero = Spawn(0, {0, 0, 0});
    Fighter foe = Spawn(1, {5, 0, 0});
};

TEST_F(CreatorTest, APoolHandsOutTheLastFreedCopyFirstAndTakesItBackInTime) {
    const auto source = Resources::Load<Effect>("Prefabs/Effect/SparkGold");
    // What the pools of this thread hold and hand out, beyond what the fixture made.
    const auto counts = [held = ObjectPool::CopiesHeld(), inUse = ObjectPool::CopiesInUse()] {
        return std::pair(ObjectPool::CopiesHeld() - held, ObjectPool::CopiesInUse() - inUse);
    };
    Effect::Preload(source, 2);
    EXPECT_EQ(counts(), std::pair(2UL, 0UL));
    const auto spawn = [&] { return Effect::Spawn(source, {}, {}); };
    // Two copies come from the preload and the third is made on demand, hence index 2 and a held
    // count of 3.
    const std::array copies{spawn(), spawn(), spawn()};
    EXPECT_EQ(copies[2]->poolObjectIdx, 2);
    EXPECT_EQ(counts(), std::pair(3UL, 3UL));
    // Copy 1 is ended twice, and the second time changes nothing: 3 - 2 leaves 1 in use.
    for (const int index : {0, 1, 1}) copies.at(index)->End();
    EXPECT_EQ(counts(), std::pair(3UL, 1UL));
    // Copy 1 was freed after copy 0, so it is the first to go out again.
    EXPECT_EQ(spawn(), copies[1]);
    EXPECT_EQ(spawn(), copies[0]);
    // The test does not end these copies; they go back by themselves once their time is over.
    RunSeconds(0.4);
    EXPECT_THAT(Effect::Pool().Spawned(), IsEmpty());
    EXPECT_EQ(counts(), std::pair(3UL, 0UL));

    // As when the scene ends with a copy out.
    DestroyImmediate(&spawn()->Owner());
    // A destroyed copy cannot be handed out again, so it leaves the held count as well, 3 - 1 = 2.
    RunSeconds(0.02);
    EXPECT_EQ(counts(), std::pair(2UL, 0UL));
}

TEST_F(CreatorTest, VisualsStandAtTheirPointsWithOrWithoutATarget) {
    Spawn(1, {6, 0, 0});
    Define("Puff", "Effect: {rotationType: CreatorToTarget}");
    std::string visuals;
    for (const char* where : {"Creator", "CurTarget", "AllSplashed", "TargetPosition"}) {
        visuals += fmt::format("{{effectPref: res:Puff, positionType: {}, offSet: [0.25, 0, 0]}},", where);
    }
    const auto blast = MakeCreator(fmt::format(
        "extends: Combat/Apply, with: {{on: TargetSplash}}, SkillEffectCreator: {{effectCreators: [{}]}}", visuals));
    // The first character hit brings one visual for each of the four position types: 0 + 0.25, 5 +
    // 0.25, 5 + 0.25 and the bare target point 5. The neighbour at 6 adds only its `AllSplashed`
    // one, 6.25.
    Fire(blast, hero, foe);
    EXPECT_THAT(TakeVisuals(), ElementsAre(0.25, 5.25, 5.25, 5, 6.25));
    // Without a target, `CurTarget` falls back on the given point, 5.5 + 0.25 = 5.75, while the
    // splash still finds both characters.
    blast->Create({Body(hero), nullptr, Body(hero), {5.5F, 0, 0}, info});
    EXPECT_THAT(TakeVisuals(), ElementsAre(0.25, 5.75, 5.25, 5.5, 6.25));
    ObjectList handled{Body(foe)};
    // With `foe` listed as already handled, the splash passes over it and only the neighbour's
    // visual is left.
    blast->Create({Body(hero), Body(foe), Body(hero), {5, 0, 0}, info, &handled});
    EXPECT_THAT(TakeVisuals(), ElementsAre(6.25));
}

TEST_F(CreatorTest, AnItemIsAPlainCopyWhereItsTemplateStands) {
    Define("Coin", "{position: [3, 0, 0], CreatedStuff: }");
    Fire(MakeCreator("ItemCreator: {itemPref: res:Coin}"), hero, foe);
    // Had the copy been moved to either fighter, x would be 0 or 5.
    EXPECT_EQ(scene.Find("Coin(Clone)")->Position().x, 3);
}

TEST_F(CreatorTest, EndingALaunchersStuffReachesWhatItsProjectileApplied) {
    DefineEffect("Weak", "extends: Combat/Might, with: {times: 0.5}");
    const auto launcher = Launcher("extends: Combat/Missile, with: {effect: Weak}");
    Fire(launcher, hero, foe);
    RunSeconds(1);
    EXPECT_DOUBLE_EQ(foe->attack, 50);
    // The effect came from the projectile and not straight from the launcher, so the ending has to
    // pass down through both levels before attack goes from 50 back to 100.
    launcher->EndStuffs();
    EXPECT_DOUBLE_EQ(foe->attack, 100);
}

TEST_F(CreatorTest, LaunchingAgainAndAgainLeavesListsAndListenersFlat) {
    const auto launcher = Launcher("extends: Combat/Missile, with: {effect: Hit10}");
    // Returns the sizes that would grow if a shot left something behind: the launcher's list, the
    // objects in the scene and the stored listeners.
    const auto volley = [&] {
        Fire(launcher, hero, foe);
        RunSeconds(1.5);
        return std::tuple(launcher->createdStuffs.size(), scene.ObjectCount(), detail::ListenerList::TotalStored());
    };
    // The first volley may still fill the pools, so it sets the baseline that the five after it
    // must match. Six hits of 10 make the final 60.
    const auto first = volley();
    for (int count = 0; count < 5; ++count) EXPECT_EQ(volley(), first);
    EXPECT_NEAR(Lost(foe), 60, 1e-3);
}

TEST_F(CreatorTest, EachKindOfFlightHitsWhomItShould) {
    const Fighter between = Spawn(1, {2, 0, 0});
    // `between` stands at 2, on the way to `foe` at 5. A missile hits only its target and a
    // piercer both, but one that ends after 0.15 seconds gets no farther than `between`. The
    // piercer with a return phase hits both again, 200 each. The one that waits at the target may
    // hit it anew every 0.5 seconds, so 1.4 seconds hold hits at about 0, 0.5 and 1, which makes
    // 300. The last starts 4 up and takes effect where it meets the ground.
    const struct {
        const char* projectile;
        const char* launcher;
        double onFoe, onBetween;
    } cases[] = {
        {"extends: Combat/Missile", "", 100, 0},
        {"extends: Combat/Piercer", "", 100, 100},
        {"extends: Combat/Piercer, with: {seconds: 0.15}", "", 0, 100},
        {"extends: Combat/Piercer, ProjectileMove#2: {enabled: false, type: ToCreator, moveCreators: {creators: [.]}}",
         "", 200, 200},
        {"extends: Combat/Piercer, with: {speed: 0, seconds: 1.4}, ProjectileMove: {type: Wait, targetResetPeriod: "
         "0.5}",
         "ProjectileCreator: {startType: Target}", 300, 0},
        {"extends: Combat/Missile, with: {on: TargetSplash}, ProjectileMove: {type: ToDirection, isArriveGround: true}",
         "ProjectileCreator: {shootOffSet: [0, 4, 0]}", 100, 0},
    };
    for (const auto& [projectile, launcher, onFoe, onBetween] : cases) {
        Fire(Launcher(projectile, launcher), hero, foe);
        RunSeconds(2);
        EXPECT_EQ(Lost(foe), onFoe) << projectile;
        EXPECT_EQ(Lost(between), onBetween) << projectile;
        EXPECT_EQ(InFlight(), 0) << projectile;
        // The fighters are reused, so their life is restored to keep one case's loss out of the
        // next.
        for (const auto& enemy : {foe, between}) enemy->Reset();
    }
}

TEST_F(CreatorTest, OnlyAHomingShotFollowsItsTarget) {
    for (const auto& [phase, lost] :
         {std::pair("isHoming: false", 0), {"type: ToPosition", 0}, {"isHoming: true", 100}}) {
        Body(foe)->SetPosition({5, 0, 0});
        Fire(
            Launcher(fmt::format("extends: Combat/Missile, with: {{on: TargetSplash}}, ProjectileMove: {{{}}}", phase)),
            hero, foe);
        // The shot is already launched when the target steps 5 aside along z, so one bound for the
        // old place finds nobody in its splash. The one case that hurts comes last, so no reset is
        // needed between them.
        Body(foe)->SetPosition({5, 0, 5});
        RunSeconds(1);
        EXPECT_EQ(Lost(foe), lost) << phase;
    }
}

TEST_F(CreatorTest, APhaseThatEndsOnTheGroundArrivesOnce) {
    // From the ground it arrives while it is being launched; from above, in the step in which its mover arrives too.
    for (const int height : {0, 3}) {
        // The slow second phase keeps the projectile in flight after 1 second and lets it finish
        // within 3. A second arrival at the target would show as a loss of 200.
        Fire(Launcher("extends: Combat/Missile, ProjectileMove: {isArriveGround: true}, ProjectileMove#2: {enabled: "
                      "false, type: ToCreator, speedRate: 0.2}",
                      fmt::format("ProjectileCreator: {{shootOffSet: [4, {}, 0]}}", height)),
             hero, foe);
        RunSeconds(1);
        EXPECT_EQ(Lost(foe), 100) << height;
        EXPECT_EQ(InFlight(), 1) << "it is on its way back";
        RunSeconds(2);
        EXPECT_EQ(InFlight(), 0);
        foe->Reset();
    }
}

TEST_F(CreatorTest, AProjectileRecalledInFlightStartsClean) {
    const auto launcher = Launcher("extends: Combat/Piercer, ProjectileMove: {accel: 1, startSound: Combat/Bow}");
    Fire(launcher, hero, foe);
    RunSeconds(0.3);
    ASSERT_EQ(Lost(foe), 100);
    // Puts the projectile away in mid-flight, so the next launch may get the same copy with
    // whatever state it had gathered.
    Projectile::DisableAll();
    DestroyImmediate(Body(hero));

    Fire(launcher, Spawn(0, {10, 0, 0}), foe);
    // Read straight after the launch, so speed left over from the accelerated first flight would
    // show here.
    EXPECT_EQ(Projectile::Pool().Spawned().at(0)->GetComponent<Mover>()->currentSpeed, 16);
    RunSeconds(1);
    // The same `foe` is hit again; a kept list of characters already hit would leave the loss at
    // 100.
    EXPECT_EQ(Lost(foe), 200);
}

TEST_F(CreatorTest, AShotOutlivesItsTargetAndItsCaster) {
    const auto launcher = Launcher("extends: Combat/Missile");
    const Fighter other = Spawn(1, {6, 0, 0});
    Fire(launcher, hero, other);
    Fire(launcher, other, hero);
    // This leaves one shot without a target and the other without a caster. Both must still
    // finish, and the second must not hurt `hero`.
    DestroyImmediate(Body(other));
    RunSeconds(1);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(CreatorTest, ASummonIsAFrailCopyThatFollowsAndLeavesNothingBehind) {
    // Has to come before the witch and the sword, so that both are built while the small tables
    // are in place.
    const SmallTables tables;
    row.isMonster = true;
    grade = 1;
    const Fighter witch = Spawn(0, {1, 0, 0});
    // The chained assignment makes `sword` and the witch's slot 4 share one item, so the mark 77
    // set on it shows later whether summoning altered her own gear.
    const auto sword = witch->characterInfo()->equippedItems.at(4) = SmallTables::Sword();
    sword->idx = 77;
    const auto summoner = MakeCreator("CharacterCreator: {angle: 90, lifeTime: 2}");
    // Both baselines are taken after the witch is armed and before anything is summoned.
    const auto objects = scene.ObjectCount();
    const auto stats = witch->stats;

    Fire(summoner, witch, foe);
    const Fighter summon = CharacterCreator::createdCharacters().at(0)->GetComponent<AttributeContainer>();
    // The summon stands 1.5 from the witch, 1 + 1.5 = 2.5, and keeps that distance when she walks
    // to 3, which gives 4.5.
    EXPECT_FLOAT_EQ(X(summon), 2.5F);
    // The expected 10 is a hundredth of the 1000 life in the row.
    EXPECT_NEAR(summon->life->life, 10, 1e-3);
    EXPECT_GT(summon->attack, row.attack) << "it wields her sword";
    EXPECT_TRUE(summon->skillUser->isClone);
    EXPECT_EQ(summon->summoner, Body(witch));
    EXPECT_TRUE(witch->stats == stats);
    EXPECT_EQ(sword->idx, 77) << "it works on copies of her gear";

    witch->mover->WalkTo({3, 0, 0});
    CharacterCreator::FollowSummoner();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(summon), 4.5F);
    EXPECT_FALSE(summon->skillUser->Enabled());

    Fire(summoner, witch, foe);
    // The first summon is now 2.1 seconds old, past its `lifeTime` of 2, and the second only 1.1,
    // so one remains.
    RunSeconds(1.1);
    EXPECT_FALSE(Body(summon)->ActiveSelf());
    EXPECT_EQ(CharacterCreator::createdCharacters().size(), 1);
    CharacterCreator::RemoveAll();
    // The objects are counted after a further frame, which gives the removal time to take effect.
    RunFrames();
    EXPECT_EQ(scene.ObjectCount(), objects);
}

}  // namespace
}  // namespace lantern
