// The girls and monsters of content/, let loose on each other.

#include <gmock/gmock.h>

#include <set>

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_mesh.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/growth_rules.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/creators/skill_effect_creator.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "play/arena.h"

namespace lantern {
namespace {

using Team = std::vector<std::string>;
using testing::IsEmpty;

const Team kFirst{"Knight", "Warrior", "Assassin", "Archer", "Mage", "Cleric"};
const Team kSecond{"Lancer", "Reaper", "Dancer", "Gunner", "Witch", "FrostMage"};

// Runs whole steps only; a remainder of a step counts as one more.
void Fight(double seconds) {
    for (int step = 0; step < seconds / Time::kFixedStep; ++step) Scene::Current().RunFrame(Time::kFixedStep);
}

/// So that a fight lasts long enough for the slowest skills.
void Toughen(const Arena::Fighter& fighter) {
    fighter->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, 8);
}

/// The same for a duel of girls, whose level already multiplies their life.
void ToughenForDuel(const Arena::Fighter& fighter) {
    // Divides out the level's own factor. If that were 4, the stat would be multiplied by 2, and
    // both together would give 8.
    const double lifeOfLevel = LevelRow(fighter->characterInfo()->level).defenseMod;
    fighter->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, 8 / lifeOfLevel);
}

/// Knows which creators of the watched fighters' skills have made nothing yet. That includes the creators on what
/// those make, so a projectile must hit, and a tick, an aura or a counter must fire.
class Coverage {
public:
    // Call this before the first step of a fight: what a creator made earlier is not known here,
    // and it would be reported as missing. The path tells apart creators of the same name under
    // different skills.
    void Watch(const Arena::Fighter& fighter) {
        for (const auto& skill : fighter->skillUser->skillContainer.skills) {
            for (const auto& creator : skill->gameObjectCreators.creators) Watch(*creator, creator->Owner().Path());
        }
    }

    Team Missing() const {
        Team missing;
        // The algorithm needs both ranges sorted, which std::set guarantees.
        std::ranges::set_difference(wanted_, made_, std::back_inserter(missing));
        return missing;
    }

private:
    void Watch(GameObjectCreator& creator, const std::string& name) {
        wanted_.insert(name);
        // The name is captured by value because the listener outlives this call. The captured this
        // means that the coverage has to live as long as the creators can still fire.
        creator.eventCreateStuff.Add([this, name](CreatedStuff& stuff) {
            made_.insert(name);
            // A creator on the new object becomes wanted only now that the object exists, and from
            // here the watch goes on to any depth. It is listed by the object's name and not by
            // its path, so copies of one name share an entry and one of them firing is enough.
            if (const auto nested = stuff.GetComponent<SkillEffectCreator>()) Watch(*nested, stuff.Owner().name);
        });
    }

    std::set<std::string> wanted_;
    std::set<std::string> made_;
};

TEST(ShippedFighters, EverySkillOfEveryGirlFiresAndLands) {
    // Stands outside the loop because it gathers the results of both seeds, and it outlives each
    // scene whose creators report to it.
    Coverage coverage;
    for (const int seed : {1, 2}) {
        Scene scene;
        Arena arena(seed);
        // The odd seed watches the first team and the even one the second, so after two rounds
        // both have been watched.
        for (const auto& id : seed % 2 ? kFirst : kSecond) coverage.Watch(arena.AddGirl(id));
        arena.Reset();
        for (const auto& id : seed % 2 ? kSecond : kFirst) arena.AddOpponent(id);
        // Both sides are made tougher alike, so that neither is beaten before its slow skills have
        // come round.
        for (const auto& side : {arena.girls, arena.enemies}) std::ranges::for_each(side, ToughenForDuel);
        Fight(40);
        // Against a horde they must also take blows and fall.
        arena.Reset();
        for (int count = 0; count < 12; ++count) {
            const auto monster = arena.AddMonster(count % 2 ? "Slime8" : "SkeletonArcher20");
            // With 10000 times the life these monsters do not run out, and with 100 times the
            // attack they bring the girls down. That sets off the creators that wait for a blow or
            // a death.
            monster->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, 1e4);
            monster->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::attack, 100);
        }
        Fight(40);
        // And against a weak one, kill.
        arena.Reset();
        for (int count = 0; count < 20; ++count) arena.AddMonster("Slime1");
        Fight(8);
    }
    EXPECT_THAT(coverage.Missing(), IsEmpty());
}

TEST(ShippedFighters, EveryMonsterUsesAllItsSkillsAndNoneSummons) {
    Scene scene;
    Arena arena(1);
    const auto knight = arena.AddGirl("Knight");
    knight->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, 1e4);
    // The knight is a mere target: unable to strike back and too tough to fall, so every monster
    // has somebody to attack for the whole fight.
    knight->skillUser->SetEnabled(false);
    Coverage coverage;
    for (const char* id :
         {"Slime1", "Slime1M", "SkeletonWarrior6", "SkeletonArcher6", "SkeletonMage6", "SkeletonKing6"}) {
        const auto monster = arena.AddMonster(id);
        Toughen(monster);
        coverage.Watch(monster);
    }
    Fight(12);
    EXPECT_THAT(coverage.Missing(), IsEmpty());

    // Goes through all monsters of the table, not just the six that fought. Hidden children are
    // searched too, as a summoner could be switched off until its skill uses it.
    for (const auto& [id, row] : CharacterCsvData::dict) {
        if (!row.isMonster) continue;
        const auto source = Resources::Load("Prefabs/Monster/" + row.prefab);
        // An assertion and not an expectation, since the next line dereferences the prefab.
        ASSERT_TRUE(source) << id;
        EXPECT_FALSE(source->GetComponentInChildren<CharacterCreator>(Hidden::Include)) << id;
    }
}

/// The objects outside the pools, the copies that are out of them, and the live effects.
std::vector<std::size_t> Census(Scene& scene) {
    // Pools keep their copies after a fight, so the plain number of objects may grow without a
    // leak. Everything below the pool roots is therefore taken out, and copies in use are counted
    // apart.
    std::size_t objects = scene.ObjectCount();
    const std::function<void(const GameObject&)> leaveOut = [&](const GameObject& parent) {
        // Each level subtracts its own children and then descends: a root with 3 children of 2
        // children each takes out 3 + 6 = 9. The root itself stays counted.
        objects -= parent.ChildCount();
        for (const auto& child : parent.ChildList()) leaveOut(*child);
    };
    // The result of Find is dereferenced, so the three roots must exist before a census is taken.
    for (const char* pool : {"Effects", "Projectiles", "TextMeshCamera"}) leaveOut(*scene.Find(pool));
    return {objects, Effect::Pool().Spawned().size(), Projectile::Pool().Spawned().size(),
            TextMeshValue::Pool().Spawned().size(), SkillEffectSystem::instance->allSkillEffects.size()};
}

std::vector<double> Numbers(const Arena& arena) {
    std::vector<double> numbers;
    for (const auto& girl : arena.girls) {
        for (const auto& cells : girl->stats) numbers.insert(numbers.end(), cells.begin(), cells.end());
        const Life& life = *girl->life;
        const SkillUser& user = *girl->skillUser;
        numbers.push_back(girl->mover->currentSpeed);
        // An effect can give its stat back and still leave a listener behind. The stats would not
        // show that, but the number of listeners does.
        for (const auto listeners :
             {life.eventBeforeApplyDamage.Count(), life.eventBeforeApplyDamageReduce.Count(),
              life.eventBeforeApplyDead.Count(), life.eventKill.Count(), user.eventHittedSkill.Count(),
              user.eventDamagedSkill.Count(), user.eventDodgeSkill.Count()}) {
            numbers.push_back(static_cast<double>(listeners));
        }
    }
    return numbers;
}

class ShippedFight : public testing::TestWithParam<int> {};

TEST_P(ShippedFight, LeavesNoTraceThoughCastersAreDestroyedInTheThickOfIt) {
    const int seed = GetParam();
    Scene scene;
    Arena arena(seed);
    for (const auto& id : seed % 2 ? kFirst : kSecond) Toughen(arena.AddGirl(id));
    arena.Reset();
    // The baseline is taken after the same reset and the same 0.1 seconds as the final state, so
    // that only the fight between them can make a difference.
    Fight(0.1);
    const auto census = Census(scene);
    const auto numbers = Numbers(arena);

    // Together with the choice of girls above, seeds 0 to 3 give all four pairings of the teams; 4
    // and 5 repeat the pairings of 0 and 1 with a longer fight.
    for (const auto& id : seed % 4 < 2 ? kFirst : kSecond) Toughen(arena.AddOpponent(id));
    Fight(5 + 0.3 * seed);
    for (const auto& enemy : arena.enemies) {
        Fight(1.1);
        // Casters vanish 1.1 seconds apart while their effects and projectiles are still about.
        // The one at the index of the seed is spared and left for Reset to clear, so the seed must
        // stay below the number of opponents, 6.
        if (enemy != arena.enemies.at(seed)) Destroy(&enemy->Owner());
    }
    arena.Reset();
    Fight(0.1);
    EXPECT_EQ(Census(scene), census);
    // Stats that were changed and changed back may differ by rounding, hence the tolerance; the
    // census holds counts and must match exactly.
    EXPECT_THAT(Numbers(arena), testing::Pointwise(testing::DoubleNear(1e-9), numbers));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedFight, testing::Range(0, 6));

TEST(ShippedFighters, TheSameSeedGivesTheSameFight) {
    const auto fight = [](int seed) {
        Scene scene;
        Arena arena(seed);
        std::vector<double> lives;
        const auto record = [&](const Arena::Fighter& fighter) {
            Toughen(fighter);
            // Stores every change in the order it happens, so two fights are equal only if the
            // same blows fall in the same order.
            fighter->life->eventChangeLife.Add([&](Life& life) { lives.push_back(life.life); });
        };
        for (const auto& id : kFirst) record(arena.AddGirl(id));
        for (const auto& id : kSecond) record(arena.AddOpponent(id));
        Fight(10);
        return lives;
    };
    const auto first = fight(5);
    EXPECT_EQ(fight(5), first);
    // Shows that the seed does matter; without this, a fight that ignored it would pass as well.
    EXPECT_NE(fight(6), first);
}

/// Where the floating texts of a crowded melee stand, and how the fight goes, taken as one fingerprint after every
/// step. Anything that moves a text or changes a blow changes it: a change meant to be faster only must keep it.
TEST(ShippedFighters, ACrowdedMeleeKeepsItsTextsWhereTheyStood) {
    Scene scene;
    Arena arena(3);
    const auto toughen = [](const Arena::Fighter& fighter, double life) {
        fighter->MultiplyStatValue(ValueType::MultiplyTotal, AttributeType::life, life);
    };
    for (const char* id : {"Knight", "Warrior", "Archer", "Mage", "Cleric"}) toughen(arena.AddGirl(id), 1e3);
    // Some fall on the way.
    const std::array kinds{"SkeletonWarrior6", "SkeletonArcher6", "SkeletonWarrior6", "SkeletonMage6"};
    // The factors run from 1 to 701, so the weakest monsters fall early and the strongest keep the
    // melee going.
    for (int index = 0; index < 8; ++index)
        toughen(arena.AddMonster(kinds.at(index % kinds.size())), index * 100.0 + 1);
    std::uint64_t fingerprint = 14695981039346656037ULL;
    const auto mix = [&](const void* bytes, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            // Each byte is mixed in before the multiplication, so the order of the bytes counts
            // and not only their values. The unsigned product wraps around by definition.
            fingerprint = (fingerprint ^ static_cast<const unsigned char*>(bytes)[index]) * 1099511628211ULL;
        }
    };
    std::size_t texts = 0;
    for (int step = 0; step < 6 / Time::kFixedStep; ++step) {
        scene.RunFrame(Time::kFixedStep);
        // The texts are taken in the order of the pool's list, so a change to that order alters
        // the fingerprint too, even when every text stands where it did.
        for (const auto& spawned : TextMeshValue::Pool().Spawned()) {
            const auto& text = spawned.As<TextMeshValue>()->textMesh->text;
            const Vec3 place = spawned->Owner().Position();
            mix(text.data(), text.size());
            // The raw bytes of the floats go in, so a difference in the last bit is noticed.
            mix(&place, sizeof place);
        }
        texts = std::max(texts, TextMeshValue::Pool().Spawned().size());
        for (const auto& side : {arena.girls, arena.enemies}) {
            // The fallen are included, as fighters stay in the lists of the arena.
            for (const auto& fighter : side) mix(&fighter->life->life, sizeof fighter->life->life);
        }
    }
    // Enough at once that many must be moved aside.
    EXPECT_GT(texts, 20U) << texts;
    EXPECT_EQ(fingerprint, 14593239733620717383ULL);
}

}  // namespace
}  // namespace lantern
