#pragma once

#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;
class Text;

/// What the next soul upgrade brings, in the two texts below this object.
class StatDescription : public Component {
public:
    FIELDS(StatDescription, Component)

    void SetVisible(bool value);
    /// Replaces the laid-out texts with the character's own numbers.
    void SetUpgradeInfo(AttributeContainer& currentAttr);

private:
    Text& Line(std::size_t index);

    std::vector<Ref<Text>> texts;
};

}  // namespace lantern
