#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

/// Knows whether the player is being taught, so that other screens keep out of the way.
class TutorialSystem : public Component {
public:
    static inline Ref<TutorialSystem> instance;
    FIELDS(TutorialSystem, Component)

    /// A group of steps is due with the next stage.
    bool reserveTutorial = false;

    Event<> eventStartReserve;
    /// At every stage start, whether or not a group was reserved.
    Event<> eventEndReserve;

    /// True until the first stage is cleared.
    bool IsTutorial() const;

private:
    void Awake() override;
    void OnStartStage();
};

}  // namespace lantern
