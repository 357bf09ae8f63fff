#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Image;

/// Keeps a picture on the portrait of the selected character.
class CharacterImageChanger : public CharacterView {
public:
    Ref<Image> image;
    FIELDS(CharacterImageChanger, CharacterView, image)

    void RefreshInfos() override;

protected:
    void Awake() override { FollowSelection(); }
    void OnEnable() override;
};

}  // namespace lantern
