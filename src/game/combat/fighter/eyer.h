#pragma once

#include "game/combat/fighter/action_behaviour.h"
#include "game/combat/fighter/target_searcher.h"

namespace lantern {

/// A character's sight. Twice a second it lists the living around it, friends and itself included, and
/// its skills choose their targets from that list. The dead see nothing.
class Eyer : public ActionBehaviour {
public:
    static constexpr float defaultSeeTime = 0.5F;

    TargetSearcherCircle targetSearcher;
    FIELDS(Eyer, ActionBehaviour, targetSearcher)

    /// Some may have been destroyed since the last look.
    ObjectList seeingEntities;

    void See() { targetSearcher.Search(&Owner(), Owner().Position(), seeingEntities); }
    void Reset() { seeingEntities.clear(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void FixedUpdate() override;

private:
    float remainSeeTime = 0;
};

}  // namespace lantern
