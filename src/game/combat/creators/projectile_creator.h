#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

class Projectile;

/// Launches a pooled projectile at each of its targets.
class ProjectileCreator : public GameObjectCreator {
public:
    MEMBER_ENUM(StartType, Creator, Target);

    StartType startType = StartType::Creator;
    Ref<CreatedStuff> projectilePref;
    /// A fixed starting point, in place of `startType`'s.
    Ref<GameObject> shootTransform;
    Vec3 shootOffSet;
    /// A random spread of this much either way.
    Vec3 shootAddRandomRange;
    TargetType targetType = TargetType::Target;
    TargetSearcherCircle targetSearcher;
    FIELDS(ProjectileCreator, GameObjectCreator, startType, projectilePref, shootTransform, shootOffSet,
           shootAddRandomRange, targetType, targetSearcher)

    Ref<Projectile> projectileProj() const;
    void Validate() const override;

protected:
    void SetTargetList(const Firing& firing, ObjectList& list) const override;
    Ref<CreatedStuff> CreateFor(const Firing& firing) override;
};

}  // namespace lantern
