#pragma once

#include "engine/core/event.h"

namespace lantern {

class AttributeContainer;

/// What a fight needs to know of the mode that runs it. The battle modes subscribe.
struct Battlefield {
    static constexpr int kLivingLayer = 8;
    /// Corpses that can be brought back.
    static constexpr int kDeadLayer = 9;
    /// Summons that are gone; no search finds them.
    static constexpr int kGoneLayer = 10;

    /// The factor on every hit, which is how PVP's time pressure works.
    Hook<double()> damageFactor;
    /// The number of the player's line-up that is on the field.
    Hook<int()> activeTeam;
    /// Whether the stage loop, or PVP, is in any state but ready. A character who joins then stays hidden.
    Hook<bool()> stageUnderWay;
    Hook<bool()> pvpUnderWay;
    /// The attacker and the damage, after reductions and before shields.
    Event<AttributeContainer&, double> eventDamageDealt;

    static Battlefield& Current();
    /// Whether the battle view is on screen. Floating texts are made only then.
    static bool IsShown();
};

}  // namespace lantern
