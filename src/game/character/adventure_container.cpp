/*
 * Builds a character's adventures, drives their clocks and keeps them from running side by side.
 * It listens to the start, unlock and upgrade events of its adventures: a start cancels the other
 * busy ones, and the rest lead to a fresh look at whether the character stands idle. `Init` must
 * run with the record and table row already bound, and again after each new binding.
 */
#include "game/character/adventure_container.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(AdventureContainer);

void AdventureContainer::Init(const Ref<AttributeContainer>& attributeContainer) {
    // Set before the loop, since a locked adventure reads the character while it is being
    // constructed.
    attr = attributeContainer;
    adventures.clear();

    CharacterInfo& character = *attr->characterInfo();
    // Fills the record up to the table's list, so that indexing it by `position` below stays in
    // range.
    AddMissingAdventures(character, *attr->csvData);
    for (int position = 0; position < std::ssize(attr->csvData->adventureList); ++position) {
        Adventure& adventure =
            *adventures.emplace_back(std::make_unique<Adventure>(*this, character.adventures[position], position));
        adventure.eventUnlockAdventure.Add(this, &AdventureContainer::CheckNeedNotice);
        adventure.eventStartAdventure.Add(this, &AdventureContainer::OnActAdventure);
        adventure.eventStartUpgradeAdventure.Add(this, &AdventureContainer::OnActAdventure);
        adventure.eventCompleteUpgradeAdventure.Add(this, &AdventureContainer::OnUpgradeAdventure);
    }
    CheckNeedNotice();
    eventRebuilt.Raise();
}

// Restarting at 1 drops the overshoot, which does no harm because adventures measure from their
// start time: with frames of 0.4 seconds a tick comes after 1.2. A listener must not call `Init`
// from within a tick, as that would clear the list being walked.
void AdventureContainer::UpdateByUser() {
    remainCheckTime -= Time::UnscaledDelta();
    if (remainCheckTime > 0) return;
    remainCheckTime = 1;

    const DateTime now = User::instance->GetModServerTime();
    for (const auto& adventure : adventures) adventure->UpdateTimes(now);
}

void AdventureContainer::CheckNeedNotice() {
    const auto count = [this](AdventureState state) {
        return std::ranges::count(adventures, state, [](const auto& each) { return each->adventureInfo->state; });
    };
    const auto ready = count(AdventureState::Ready);
    // Idle means at least one ready and the rest locked: 1 ready and 2 locked of 3 count, but one
    // waiting for the server does not.
    const bool idle = ready > 0 && ready + count(AdventureState::Lock) == std::ssize(adventures);
    // Idleness is announced at each check, its end just once.
    if (!idle && !needNotice) return;
    needNotice = idle;
    eventNeedNotice.Raise(idle);
}

bool AdventureContainer::IsAnyBusy() const {
    return std::ranges::any_of(adventures, [](const auto& adventure) { return adventure->adventureInfo->IsBusy(); });
}

// The adventure that acted is already busy and must be spared. The notice is cleared directly, as
// the character is certainly occupied now.
void AdventureContainer::OnActAdventure(Adventure& adventure) {
    for (const auto& other : adventures) {
        if (other.get() != &adventure && other->adventureInfo->IsBusy()) other->CancelAdventure();
    }
    needNotice = false;
    eventNeedNotice.Raise(false);
}

// The notice is brought up to date before the event is passed on, so its listeners see the current
// value.
void AdventureContainer::OnUpgradeAdventure(Adventure& adventure) {
    CheckNeedNotice();
    eventUpgradeAdventure.Raise(adventure);
}

}  // namespace lantern
