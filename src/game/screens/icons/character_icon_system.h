#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace lantern {

/// Hands out the pictures of characters and pets by the name of their template.
class CharacterIconSystem : public Component {
public:
    static inline Ref<CharacterIconSystem> instance;

    FIELDS(CharacterIconSystem, Component)

    /// The whole figure, and the small square one. Both give an empty sprite for an unknown name.
    Sprite GetSprite(const std::string& textureName) const { return images.ValueOr(textureName, Sprite()); }
    Sprite GetIconSprite(const std::string& textureName) const { return icons.ValueOr(textureName, Sprite()); }

protected:
    void Awake() override;

private:
    OrderedMap<std::string, Sprite> images;
    OrderedMap<std::string, Sprite> icons;
};

}  // namespace lantern
