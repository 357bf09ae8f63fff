#pragma once

#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;
class Text;

/// What the next soul upgrade brings, in the two texts below this object. When the grade allows no further soul
/// upgrade, the note takes their place, so that the box does not stand empty.
class StatDescription : public Component {
public:
    Ref<GameObject> fullNote;
    FIELDS(StatDescription, Component, fullNote)

    void SetVisible(bool value);
    /// Replaces the laid-out texts with the character's own numbers.
    void SetUpgradeInfo(AttributeContainer& currentAttr);

private:
    Text& Line(std::size_t index);

    std::vector<Ref<Text>> texts;
};

}  // namespace lantern
