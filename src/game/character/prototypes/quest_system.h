#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Quest;

/// Builds the idle-quest list, one row for each row of the quest table, and runs the rows' timers.
class QuestSystem : public Component {
public:
    /// The first row, of which the others are copies.
    Ref<Quest> baseItem;
    FIELDS(QuestSystem, Component, baseItem)

    std::vector<Ref<Quest>> quests;
    int questCount = 0;

protected:
    void Awake() override;

private:
    void FixedUpdate() override;
};

}  // namespace lantern
