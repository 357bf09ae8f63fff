/*
 * Loads the quest table, makes a row for each entry and passes every fixed update on to the rows.
 */
#include "game/character/prototypes/quest_system.h"

#include "engine/scene/instantiate.h"
#include "game/character/prototypes/quest.h"
#include "game/foundation/rules/tables/quest_csv_data.h"

namespace lantern {

REGISTER_COMPONENT(QuestSystem);

void QuestSystem::Awake() {
    QuestCsvData::Load();
    for (const auto& [number, row] : QuestCsvData::dict) {
        // The first entry uses `baseItem` itself; later ones are copies under the same parent, so
        // no unused template is left visible.
        quests.push_back(quests.empty() ? baseItem : Instantiate(baseItem, {.parent = baseItem->Owner().Parent()}));
        quests.back()->SetCsvData(row);
    }
    questCount = static_cast<int>(quests.size());
}

void QuestSystem::FixedUpdate() {
    for (const auto& quest : quests) quest->FixedUpdateBySystem();
}

}  // namespace lantern
