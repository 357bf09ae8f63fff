#pragma once

#include "game/combat/creators/created_stuff.h"
#include "game/combat/fighter/target_searcher.h"
#include "game/combat/skill_use_info.h"

namespace lantern {

class AudioSource;
class Effect;

/// What a creator is fired with.
struct Firing {
    /// The character on whose behalf things are made.
    Ref<GameObject> creator;
    /// May be none, as for a projectile in straight flight.
    Ref<GameObject> target;
    /// What delivers it: the character, or its projectile.
    Ref<GameObject> sender;
    Vec3 targetPosition;
    Shared<SkillUseInfo> createInfo;
    /// Targets that the same operation has handled already; those handled now are added.
    ObjectList* exceptTargets = nullptr;

    /// From a character straight at a target that exists.
    static Firing At(const Ref<GameObject>& creator, const Ref<GameObject>& target, Shared<SkillUseInfo> createInfo) {
        return {creator, target, creator, target->Position(), std::move(createInfo)};
    }
};

/// A pooled visual that each firing spawns.
struct EffectCreator {
    MEMBER_ENUM(PositionType, Creator, CurTarget, AllSplashed, Sender, TargetPosition);

    Ref<Effect> effectPref;
    PositionType positionType = PositionType::Creator;
    Vec3 offSet;
    RECORD(EffectCreator, effectPref, positionType, offSet)
};

/// Base of everything that makes something in a battle: one object for each of its targets, with visuals
/// and sounds. It listens to the creators on what it makes, so it learns of, and can end, all that comes
/// of a firing however many projectiles and triggers lie in between.
class GameObjectCreator : public Component {
public:
    std::vector<EffectCreator> effectCreators;
    std::vector<Ref<AudioSource>> audioCreators;
    FIELDS(GameObjectCreator, Component, effectCreators, audioCreators)

    /// What it and the creators nested in that have made, until it is destroyed or ended.
    std::vector<Ref<CreatedStuff>> createdStuffs;

    Event<CreatedStuff&> eventCreateStuff;
    Event<CreatedStuff&> eventOnDisableCreatedStuff;
    Event<GameObjectCreator&> eventOnDisableCreator;

    /// Does nothing on behalf of a character that has been destroyed.
    void Create(const Firing& firing);
    /// Ends the timed effects among what it has made, and forgets the rest.
    void EndStuffs();

protected:
    void OnDisable() override;

    /// Fills the empty `list`. By default it holds just the firing's target.
    virtual void SetTargetList(const Firing& firing, ObjectList& list) const { list.push_back(firing.target); }
    /// For one target, which is `firing.target` here. None when nothing was made.
    virtual Ref<CreatedStuff> CreateFor(const Firing& firing) = 0;

    /// Draws only for a chance below 1.
    static bool Happens(float chance);

private:
    void SpawnEffects(const Firing& firing, const Ref<GameObject>& target, bool first, bool made) const;
    void OnCreateStuff(CreatedStuff& stuff);
    void OnDisableCreatedStuff(CreatedStuff& stuff);
    void OnDestroyCreatedStuff(CreatedStuff& stuff);
    void OnDisableCreator(GameObjectCreator& nested);

    std::vector<Ref<GameObjectCreator>> createdStuffCreators;
    ObjectList targetList;
};

/// Creators that fire together: the template's own, then those that effects have added.
struct GameObjectCreators {
    std::vector<Ref<GameObjectCreator>> creators;
    RECORD(GameObjectCreators, creators)

    std::vector<Ref<GameObjectCreator>> additionalCreators;

    /// Both lists, without creators that are gone.
    std::vector<Ref<GameObjectCreator>> All() const;

    void Create(const Firing& firing) const;
    void EndStuffs() const;
    void AddCreators(const GameObjectCreators& other);
    void RemoveCreators(const GameObjectCreators& other);
};

}  // namespace lantern
