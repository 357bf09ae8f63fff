/*
 * Loads both picture folders on waking and files each sprite under its name without the folder's
 * prefix.
 */
#include "game/screens/icons/character_icon_system.h"

#include "engine/core/text_util.h"

namespace lantern {
namespace {

OrderedMap<std::string, Sprite> LoadByName(std::string_view folder, std::string_view prefix) {
    OrderedMap<std::string, Sprite> sprites;
    // If two sprites end up under one key, the later one replaces the earlier.
    for (const Sprite& sprite : Sprite::LoadAll(folder)) sprites[ReplaceAll(sprite.Name(), prefix, "")] = sprite;
    return sprites;
}

}  // namespace

REGISTER_COMPONENT(CharacterIconSystem);

void CharacterIconSystem::Awake() {
    instance = this;
    // The folders and prefixes match the paths that CharacterIconCreator writes to.
    images = LoadByName("Images/Character/", "Image");
    icons = LoadByName("Images/UI/Icon/", "Icon");
}

}  // namespace lantern
