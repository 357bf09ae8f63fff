#pragma once

#include "game/combat/pool_object.h"
#include "game/combat/skill_use_info.h"

namespace lantern {

class ProjectileMove;

/// A pooled thing in flight. It runs the phases on its object one after the other, and goes back to its
/// pool after the last or when its time is up. It has no collision: its phases hit by firing creators.
class Projectile : public PoolObject<Projectile> {
public:
    float lifeTime = kInfinity;
    FIELDS(Projectile, PoolObject<Projectile>, lifeTime)

    Shared<SkillUseInfo> createInfo;

    void Init(const Ref<GameObject>& launcher, const Ref<GameObject>& aim, Shared<SkillUseInfo> info);
    void Validate() const override;

protected:
    void Awake() override;
    void OnEnable() override { remainLifeTime = lifeTime; }
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnEndMove();

    Ref<GameObject> creator;
    Ref<GameObject> target;
    std::vector<Ref<ProjectileMove>> projectileMoves;
    float remainLifeTime = 0;
    int currentMoveIdx = -1;
};

}  // namespace lantern
