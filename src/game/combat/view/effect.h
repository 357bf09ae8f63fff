#pragma once

#include "game/combat/pool_object.h"

namespace lantern {

/// A pooled visual, such as a spark or an explosion. What it looks like is its template's.
class Effect : public PoolObject<Effect> {
public:
    MEMBER_ENUM(RotationType, Template, CreatorFoward, CreatorToTarget);

    /// 0 keeps it out until the battlefield is reset.
    float lifeTime = 0;
    RotationType rotationType = RotationType::Template;
    FIELDS(Effect, PoolObject<Effect>, lifeTime, rotationType)

    /// How a copy of this template is turned when `creator` aims it at `targetPosition`.
    Quat RotationFor(const GameObject& creator, Vec3 targetPosition) const;

protected:
    void OnEnable() override { despawnTime = lifeTime; }
    /// Only hiding its object stops it, or it would never find its way back to the pool.
    void OnDisable() override { SetEnabled(true); }
};

}  // namespace lantern
