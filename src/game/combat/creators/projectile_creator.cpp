/*
 * Launches one projectile for each target that the search yields. The base class calls
 * SetTargetList once per firing and CreateFor once per target, so three targets found mean three
 * projectiles. The CreatedStuff handed back lets the base class follow the projectile and the
 * creators on it.
 */
#include "game/combat/creators/projectile_creator.h"

#include "engine/core/error.h"
#include "game/combat/projectiles/projectile.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

REGISTER_COMPONENT(ProjectileCreator);

Ref<Projectile> ProjectileCreator::projectileProj() const {
    return projectilePref->GetComponent<Projectile>();
}

void ProjectileCreator::Validate() const {
    if (!projectilePref || !projectileProj()) throw Error("projectilePref must name a projectile");
}

void ProjectileCreator::SetTargetList(const Firing& firing, ObjectList& list) const {
    TargetSearcherStatic::GetTarget(targetType, firing.creator, firing.target, firing.targetPosition, targetSearcher,
                                    list);
}

Ref<CreatedStuff> ProjectileCreator::CreateFor(const Firing& firing) {
    const GameObject& start = *(startType == StartType::Target ? firing.target : firing.creator);
    // A shootTransform replaces only the position; the rotation below still comes from start.
    Vec3 position = (shootTransform ? *shootTransform : start).Position() + shootOffSet;
    // A range of 0.5 shifts that axis by -0.5 to 0.5. An all-zero range draws no random numbers.
    for (int axis = 0; axis < 3 && shootAddRandomRange != Vec3(0); ++axis) {
        position[axis] += RandomMT::Range(-shootAddRandomRange[axis], shootAddRandomRange[axis]);
    }
    // Next to no rotation at all; the first step turns it the way that it flies.
    const auto projectile = Projectile::Spawn(projectileProj(), position, FromEuler(start.Forward()));
    projectile->Init(firing.creator, firing.target, firing.createInfo);
    return projectile->GetComponent<CreatedStuff>();
}

}  // namespace lantern
