#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// Adds every movement that its target makes, while this is enabled, to its own object's.
class PositionFollower : public Component {
public:
    Ref<GameObject> target;
    FIELDS(PositionFollower, Component, target)

protected:
    void OnEnable() override { targetPos = target->Position(); }
    void LateUpdate() override;

private:
    Vec3 targetPos;
};

}  // namespace lantern
