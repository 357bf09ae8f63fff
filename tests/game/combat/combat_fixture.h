#pragma once

#include <gmock/gmock.h>

#include "engine/scene/instantiate.h"
#include "game/character/attribute_container.h"
#include "game/combat/creators/game_object_creator.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "support/scene_test.h"

namespace lantern {

/// An empty battlefield in view, for dummies with 1000 life and 100 attack that never hit critically.
class CombatTest : public SceneTest {
protected:
    using Fighter = Ref<AttributeContainer>;

    CombatTest();

    /// `more` is YAML for its root; with a child "Skill1" it uses its skills.
    Fighter Spawn(int team, Vec3 position, const std::string& more = "");
    /// Makes these components, with a `CreatedStuff`, loadable as Prefabs/SkillEffect/`name`.
    static void DefineEffect(const std::string& name, const std::string& yaml);
    /// Puts an object written in YAML into the scene and gives its first creator.
    Ref<GameObjectCreator> MakeCreator(const std::string& yaml);
    /// Puts an effect written in YAML on `target`, and lets it take its first step.
    void Apply(const std::string& yaml, const Fighter& creator, const Fighter& target);
    void Fire(const Ref<GameObjectCreator>& creator, const Fighter& from, const Fighter& at) const;
    /// Returns the damage taken.
    double Hit(const Fighter& attacker, const Fighter& victim, double damage);

    static Ref<GameObject> Body(const Fighter& fighter) { return &fighter->Owner(); }
    static float X(const Fighter& fighter) { return fighter->Owner().Position().x; }
    static double Lost(const Fighter& fighter) { return fighter->life->maxLife - fighter->life->life; }
    static Skill& SkillOf(const Fighter& fighter, int number);
    static void AddRate(const Fighter& fighter, AttributeType attribute, double rate);
    /// The floating texts that are out, oldest first.
    static std::vector<std::string> Texts();
    static std::size_t EffectCount() { return SkillEffectSystem::instance->allSkillEffects.size(); }
    /// Notes `word` in `log` whenever the event is raised.
    template <class... Args>
    void Note(Event<Args...>& event, const std::string& word) {
        event.Add([this, word](Args...) { log.push_back(word); });
    }

    /// What `Spawn` binds: every dummy has the same row and grade.
    CharacterCsvData row;
    int grade = 6;
    /// The context of `Apply`, `Fire` and `Hit`: a harmless physical one in melee.
    Shared<SkillUseInfo> info = MakeShared<SkillUseInfo>();
    bool killCheck = false;
    std::vector<std::string> log;

private:
    std::string UniqueName() { return "Made" + std::to_string(++made_); }

    int made_ = 0;
};

}  // namespace lantern
