/*
 * Shows the outcome of a normal dungeon and fills in the rewards after a victory; defences and
 * give-ups leave it closed.
 */
#include "game/modes/dungeon/dungeon_result_frame.h"

#include "game/foundation/rules/json_object_extension.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/text_reward.h"

namespace lantern {

REGISTER_COMPONENT(DungeonResultFrame);

void DungeonResultFrame::Awake() {
    DungeonSystem::instance->eventEndDungeon.Add(this, &DungeonResultFrame::OnEndDungeon);
    Owner().SetActive(false);
}

void DungeonResultFrame::OnEndDungeon(int result, const Json& addValues, double exp) {
    if (result == DungeonSystem::kGivenUp || DungeonSystem::instance->IsDefense()) return;
    Owner().SetActive(true);
    const bool won = result == DungeonSystem::kVictory;
    textResultWin->SetActive(won);
    textResultDefeat->SetActive(!won);
    rewards->SetActive(won);
    // After a defeat the widgets keep their old values, which the hidden `rewards` object covers.
    if (!won) return;

    using Type = TOLReward::Type;
    const auto show = [&](TextReward& widget, Type type) {
        // The enumerator's name doubles as the JSON key, so renaming one would break the lookup.
        widget.SetReward(type, JSONObjectExtension::GetFieldNumber(addValues, EnumName(type)));
    };
    show(*rewardGold, Type::gold);
    show(*rewardIngot, Type::ingot);
    show(*rewardRuneCoin, Type::runeCoin);
    show(*rewardDia, Type::dia);
    // Experience comes as its own argument, not among `addValues`.
    rewardExp->SetReward(Type::exp, exp);
    // Hidden unless the reply names dia at all.
    rewardDia->Owner().SetActive(addValues.Has("dia"));
}

}  // namespace lantern
