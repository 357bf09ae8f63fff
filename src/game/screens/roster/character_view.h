#pragma once

#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;

/// Ends all of `follower`'s subscriptions to a character, her talents and her adventures. None is ignored.
void StopFollowing(const Ref<AttributeContainer>& attr, const Tracked* follower);

/// Base of what shows the character selected in the roster bar. From `FollowSelection` on it keeps up with the
/// selection, also while hidden, and hears the events of the shown character only.
class CharacterView : public Component {
public:
    FIELDS(CharacterView, Component)

    Ref<AttributeContainer> currentAttr;

    /// Redraws for the character that is already shown too. With none, the last drawing stays.
    void OnChangeAttr(const Ref<AttributeContainer>& attr);
    /// Draws `currentAttr`.
    virtual void RefreshInfos() {}

protected:
    /// Call it when waking.
    void FollowSelection();
    /// Subscribe here to the events of a newly shown character. The subscriptions end when she is replaced.
    virtual void Follow(AttributeContainer& /*attr*/) {}
};

}  // namespace lantern
