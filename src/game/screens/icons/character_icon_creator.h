#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Camera;

/// Renders a portrait and an icon of each active figure under "CreatorIconCharacter" into the packed content, once,
/// when it wakes. It needs a GL context. The build runs it (tools/icons); the game never does.
class CharacterIconCreator : public Component {
public:
    static inline Ref<CharacterIconCreator> instance;

    /// Orthographic, sized for the portraits.
    Ref<Camera> characterUICamera;
    FIELDS(CharacterIconCreator, Component, characterUICamera)

protected:
    void Awake() override;
};

}  // namespace lantern
