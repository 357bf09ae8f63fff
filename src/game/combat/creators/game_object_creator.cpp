/*
 * Carries out a firing: it collects the targets, has CreateFor make an object for each, then adds
 * visuals and sounds. Each object made is recorded, and the running creators on it are listened
 * to, so what they make later is recorded here as well. That chain lets EndStuffs reach timed
 * effects several steps away from the first firing. Objects may be pooled, so subscriptions are
 * dropped when an object is disabled and made again at its next launch. GameObjectCreators fires
 * and ends several creators as one group.
 */
#include "game/combat/creators/game_object_creator.h"

#include "engine/audio/audio_source.h"
#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/step_helpers.h"
#include "game/combat/view/effect.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(CreatedStuff);

// With a chance of 0.25, a draw of 0.2 succeeds and one of 0.3 fails.
bool GameObjectCreator::Happens(float chance) {
    return chance >= 1 || RandomMT::Range(0.0F, 1.0F) < chance;
}

void GameObjectCreator::Create(const Firing& firing) {
    if (!firing.creator) return;
    // The list is borrowed, so that a firing that sets this creator off again cannot change it underfoot.
    ObjectList targets = std::move(targetList);
    // The list still holds the previous firing's targets. Clearing it keeps its memory for reuse.
    targets.clear();
    SetTargetList(firing, targets);

    // The copy's target changes with each pass, while firing keeps the original one, which
    // SpawnEffects needs as an anchor.
    Firing single = firing;
    for (const auto& target : targets) {
        if (firing.exceptTargets) {
            if (Contains(*firing.exceptTargets, target)) continue;
            firing.exceptTargets->push_back(target);
        }
        single.target = target;
        const auto stuff = CreateFor(single);
        if (stuff) OnCreateStuff(*stuff);

        // Compares addresses, so a target that appears twice counts as first only at the head of
        // the list.
        const bool first = &target == &targets.front();
        SpawnEffects(firing, target, first, static_cast<bool>(stuff));
        if (!first) continue;
        for (const auto& audio : audioCreators) audio->Play();
    }
    targetList = std::move(targets);
}

void GameObjectCreator::SpawnEffects(const Firing& firing, const Ref<GameObject>& target, bool first, bool made) const {
    using Where = EffectCreator::PositionType;
    // A missing object, such as the target of a projectile in straight flight, is replaced by the
    // firing's target position.
    const auto positionOf = [&](const Ref<GameObject>& object) {
        return object ? object->Position() : firing.targetPosition;
    };
    for (const auto& [effectPref, where, offSet] : effectCreators) {
        if (!first && where != Where::AllSplashed) continue;
        if (!made && (where == Where::CurTarget || where == Where::AllSplashed)) continue;
        // The order must match PositionType, whose value is the index: Sender is 3. TargetPosition
        // would be 4 and has no entry, so it is handled before the lookup.
        const std::array anchors{firing.creator, firing.target, target, firing.sender};
        const Vec3 point =
            where == Where::TargetPosition ? firing.targetPosition : positionOf(anchors.at(ToInt(where))) + offSet;
        Effect::Spawn(effectPref, point, effectPref->RotationFor(*firing.creator, positionOf(firing.target)));
    }
}

void GameObjectCreator::OnCreateStuff(CreatedStuff& stuff) {
    // A pooled object comes by again at every launch.
    if (!Contains(createdStuffs, &stuff)) {
        createdStuffs.emplace_back(&stuff);
        stuff.eventOnDestroyCreatedStuff.Add(this, &GameObjectCreator::OnDestroyCreatedStuff);
    }
    // Added at every launch, because OnDisableCreatedStuff removes it each time the object goes.
    stuff.eventOnDisableCreatedStuff.Add(this, &GameObjectCreator::OnDisableCreatedStuff);
    // A creator that listens to this one answers with its own OnCreateStuff, so the object is
    // recorded at each level up.
    eventCreateStuff.Raise(stuff);
    for (const auto& nested : stuff.Owner().GetComponents<GameObjectCreator>()) {
        // One that is not running will not say when it goes.
        if (!nested->IsRunning() || Contains(createdStuffCreators, nested)) continue;
        nested->eventCreateStuff.Add(this, &GameObjectCreator::OnCreateStuff);
        nested->eventOnDisableCreatedStuff.Add(this, &GameObjectCreator::OnDisableCreatedStuff);
        nested->eventOnDisableCreator.Add(this, &GameObjectCreator::OnDisableCreator);
        createdStuffCreators.push_back(nested);
    }
}

void GameObjectCreator::OnDisableCreatedStuff(CreatedStuff& stuff) {
    eventOnDisableCreatedStuff.Raise(stuff);
    stuff.eventOnDisableCreatedStuff.RemoveAll(this);
}

void GameObjectCreator::OnDestroyCreatedStuff(CreatedStuff& stuff) {
    EraseFirst(createdStuffs, &stuff);
}

void GameObjectCreator::OnDisableCreator(GameObjectCreator& nested) {
    EraseFirst(createdStuffCreators, &nested);
    nested.eventCreateStuff.RemoveAll(this);
    nested.eventOnDisableCreatedStuff.RemoveAll(this);
    nested.eventOnDisableCreator.RemoveAll(this);
}

void GameObjectCreator::OnDisable() {
    // The member is emptied first, so the erase inside OnDisableCreator does not touch the list
    // being walked.
    for (const auto& nested : std::exchange(createdStuffCreators, {})) {
        if (nested) OnDisableCreator(*nested);
    }
    // What was made under a hidden character never woke, and so went without a word.
    std::erase(createdStuffs, nullptr);
    eventOnDisableCreator.Raise(*this);
}

void GameObjectCreator::EndStuffs() {
    // Ending an effect may destroy its object, and OnDestroyCreatedStuff then erases from
    // createdStuffs. The swap keeps that away from this loop.
    for (const auto& stuff : std::exchange(createdStuffs, {})) {
        if (!stuff) continue;
        for (const auto& effect : stuff->Owner().GetComponents<SkillEffectDuration>()) effect->End();
        stuff->eventOnDisableCreatedStuff.RemoveAll(this);
        stuff->eventOnDestroyCreatedStuff.RemoveAll(this);
    }
}

std::vector<Ref<GameObjectCreator>> GameObjectCreators::All() const {
    auto all = creators;
    all.insert(all.end(), additionalCreators.begin(), additionalCreators.end());
    std::erase(all, nullptr);
    return all;
}

void GameObjectCreators::Create(const Firing& firing) const {
    for (const auto& creator : creators) creator->Create(firing);
    // Walks a copy, since a firing may apply an effect that adds or removes creators here.
    for (const auto& creator : std::vector(additionalCreators)) {
        if (creator) creator->Create(firing);
    }
}

void GameObjectCreators::EndStuffs() const {
    for (const auto& creator : All()) creator->EndStuffs();
}

void GameObjectCreators::AddCreators(const GameObjectCreators& other) {
    additionalCreators.insert(additionalCreators.end(), other.creators.begin(), other.creators.end());
}

// Takes out one entry for each creator, so a group added twice must be removed twice.
void GameObjectCreators::RemoveCreators(const GameObjectCreators& other) {
    for (const auto& creator : other.creators) EraseFirst(additionalCreators, creator);
}

}  // namespace lantern
