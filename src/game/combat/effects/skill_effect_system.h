#pragma once

#include "engine/scene/component.h"

namespace lantern {

class SkillEffect;

/// Steps every live effect once in each fixed step, in list order, and disposes of those that are done.
/// An effect that is made during a sweep takes its first step in the next.
class SkillEffectSystem : public Component {
public:
    static inline Ref<SkillEffectSystem> instance;

    FIELDS(SkillEffectSystem, Component)

    std::vector<Ref<SkillEffect>> allSkillEffects;

    /// During a sweep it goes just before the effect being stepped.
    void Add(const Ref<SkillEffect>& effect);
    void Remove(const Ref<SkillEffect>& effect);
    /// Ends and destroys every effect, then gives the player's own characters their passives back.
    void RemoveAll();
    /// Lets the character's timed effects run out at their next step.
    void RemoveTargetSkilllEffectsExceptPassives(const Ref<GameObject>& target) const;

protected:
    void Awake() override { instance = this; }
    void FixedUpdate() override;

private:
    static void Dispose(const Ref<SkillEffect>& effect);

    /// Where the effect being stepped stands now; -1 between sweeps.
    int fixedUpdateIdx = -1;
};

}  // namespace lantern
