/*
 * Creates a character's object from its template and warms the pools for its skills.
 * `InstantiateCharacter` only loads, places and activates the object, leaving the binding of
 * account, record and table row to the caller. `PreloadSkillObjects` walks skills, their creators
 * and the effects of each creator, and hands projectile creators on to a helper. It needs an
 * object whose `skillUser` is set.
 */
#include "game/character/character_object.h"

#include "engine/assets/resources.h"
#include "game/character/attribute_container.h"
#include "game/combat/creators/projectile_creator.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/projectiles/projectile_move.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_state.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/view/effect.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {
namespace {

constexpr int kCopies = 2;
constexpr int kSplashCopies = 10;

// A casting skill asks for two copies per entry of `channelingTime`, so three entries give 6. A
// skill without a casting state asks for 0. The effects shown on arrival get the same number as
// the projectile itself.
void PreloadProjectile(const ProjectileCreator& creator, const Skill& skill) {
    const auto casting = skill.GetComponent<SkillStateCasting>();
    const int copies = casting ? kCopies * static_cast<int>(casting->channelingTime.size()) : 0;
    PoolObject<Projectile>::Preload(creator.projectilePref->GetComponent<Projectile>(), copies);
    for (const auto& move : creator.projectilePref->Owner().GetComponents<ProjectileMove>()) {
        for (const auto& effect : move->arriveEffectPrefs) PoolObject<Effect>::Preload(effect, copies);
    }
}

}  // namespace

Ref<AttributeContainer> InstantiateCharacter(const CharacterCsvData& row, const Spot& spot) {
    const std::string path = "Prefabs/Character/" + row.prefab;
    const auto source = Resources::Load<AttributeContainer>(path);
    if (!source) throw Error("there is no character template \"{}\"", path);
    auto attr = Instantiate(source, spot);
    // Activated explicitly, so the result does not depend on how the template was saved.
    attr->Owner().SetActive(true);
    return attr;
}

void PreloadSkillObjects(const AttributeContainer& attr) {
    for (const auto& skill : attr.skillUser->skillContainer.skills) {
        // The list may hold empty entries, and passive skills are left out.
        if (!skill || skill->type == Skill::Type::Passive) continue;
        for (const auto& creator : skill->gameObjectCreators.creators) {
            for (const auto& effect : creator->effectCreators) {
                const bool splashes = effect.positionType == EffectCreator::PositionType::AllSplashed;
                PoolObject<Effect>::Preload(effect.effectPref, splashes ? kSplashCopies : kCopies);
            }
            if (const auto projectiles = creator.As<ProjectileCreator>()) PreloadProjectile(*projectiles, *skill);
        }
    }
}

}  // namespace lantern
