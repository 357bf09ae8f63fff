// An opponent's character is measured on a real object, built the way a battle would build it.

#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/character/character_object.h"
#include "game/character/rules/battle_user_info.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/random_mt.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {

double BattleCharacterInfo::GetPower(const Shared<BattleUserInfo>& owner) {
    // The first result is kept, so later calls build no object and ignore the `owner` they are
    // given.
    if (calc) return calcPower;
    calc = true;

    const CharacterCsvData& row = CharacterCsvData::dict.At(uniqueId);
    // Gives an x from -7 to -3.
    const float x = RandomMT::Range(-2.0F, 2.0F) - 5;
    const float z = RandomMT::Range(-1.0F, 1.0F);
    const auto attr = InstantiateCharacter(row, {.position = Vec3(x, 0, z), .rotation = FromEuler({0, 270, 0})});
    const Ref<GameObject> object = &attr->Owner();
    try {
        // The account comes before the record, because binding ends by rebuilding the stats.
        // Adventures and passives then build on that base, and the power is read last.
        attr->SetBattleUserInfo(owner);
        attr->BindBuild(*this, row);
        attr->ApplyAdventures(*this);
        attr->skillUser->ApplyPassives();
        calcPower = attr->GetPower();
    } catch (...) {
        // The object must also go when a step fails, or it would stay in the scene. The error
        // still reaches the caller.
        DestroyImmediate(object);
        throw;
    }
    DestroyImmediate(object);
    return calcPower;
}

}  // namespace lantern
