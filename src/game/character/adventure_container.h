#pragma once

#include "engine/scene/component.h"
#include "game/character/adventure.h"

namespace lantern {

/// Holds a character's adventures, ticks them once a real second, and lets only one be busy at a time.
class AdventureContainer : public Component {
public:
    FIELDS(AdventureContainer, Component)

    std::vector<std::unique_ptr<Adventure>> adventures;
    /// The character is idle although an adventure is ready.
    bool needNotice = false;
    Ref<AttributeContainer> attr;
    Event<bool> eventNeedNotice;
    Event<Adventure&> eventUpgradeAdventure;
    /// `Init` has replaced the adventures; whoever shows them binds to the new ones.
    Event<> eventRebuilt;
    float remainCheckTime = 1;

    /// Builds the adventures from the character's record, adding the records it lacks.
    void Init(const Ref<AttributeContainer>& attributeContainer);
    /// The profile calls this every frame, so that hidden characters keep training.
    void UpdateByUser();
    void CheckNeedNotice();
    bool IsAnyBusy() const;

private:
    void OnActAdventure(Adventure& adventure);
    void OnUpgradeAdventure(Adventure& adventure);
};

}  // namespace lantern
