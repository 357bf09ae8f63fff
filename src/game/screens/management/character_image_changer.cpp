/*
 * Sets the picture from the selected character's prefab at each refresh.
 */
#include "game/screens/management/character_image_changer.h"

#include "engine/ui/image.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/screens/icons/character_icon_system.h"
#include "game/screens/roster/character_button.h"

namespace lantern {

REGISTER_COMPONENT(CharacterImageChanger);

// Takes up the current selection on every enabling, so the picture does not depend on what arrived
// while this was disabled.
void CharacterImageChanger::OnEnable() {
    OnChangeAttr(CharacterButton::GetCurrentAttr());
}

void CharacterImageChanger::RefreshInfos() {
    image->sprite = CharacterIconSystem::instance->GetSprite(currentAttr->csvData->prefab);
}

}  // namespace lantern
