/*
 * Edits one line-up per team type and saves it through the server. A card touch, a tab change, a
 * reset and a finished save each change selectedAttrs and then call SetTeamCharacters, which sorts
 * the line-up, redraws cards and slots and decides whether it can be saved. The saved line-ups
 * live in User, and this code writes them only in OnSaved, after the request has succeeded.
 */
#include "game/screens/team/team_organization_ui.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "game/character/attribute_container.h"
#include "game/foundation/screens/tab_item.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/team/team_organization_character_button.h"

namespace lantern {

REGISTER_COMPONENT(TeamOrganizationUI);

void TeamOrganizationUI::Awake() {
    if (baseItem) {
        for (const auto& [id, attr] : User::instance->myAttrs) {
            // The template itself becomes the first card, and later entries get clones beside it.
            // Entries of grade 0 are hidden but still take a position in myItems.
            const auto card =
                myItems.empty() ? baseItem : Instantiate(baseItem, {.parent = baseItem->Owner().Parent()});
            card->Owner().SetActive(attr->characterInfo()->grade > 0);
            card->SetAttributeContainer(static_cast<int>(myItems.size()), attr, false);
            card->eventTouch.Add(this, &TeamOrganizationUI::OnEventTouch);
            myItems.push_back(card);
        }
    }
    ShowSavedTeam();

    buttonReset->onClick.Add(this, &TeamOrganizationUI::OnClickReset);
    buttonOk->onClick.Add(this, &TeamOrganizationUI::OnClickOk);
    for (const auto& tab : tabParent->GetComponentsInChildren<TabItem>())
        tab->eventActivate.Add(this, &TeamOrganizationUI::OnActiveTab);
}

void TeamOrganizationUI::OnDisable() {
    BaseFrame::OnDisable();
    if (User::instance) ShowSavedTeam();
}

TeamOrganizationUI::LineUp TeamOrganizationUI::SavedTeam() const {
    const auto& saved = User::instance->myTeamAttrs.at(teamType);
    LineUp lineUp;
    // A shorter saved list leaves the remaining slots null, and a longer one is cut to the slots
    // there are.
    std::copy_n(saved.begin(), std::min(saved.size(), lineUp.size()), lineUp.begin());
    return lineUp;
}

void TeamOrganizationUI::ShowSavedTeam() {
    selectedAttrs = SavedTeam();
    SetTeamCharacters();
}

bool TeamOrganizationUI::IsCompleteTeam() const {
    return std::ranges::all_of(selectedAttrs, [](const auto& attr) { return attr != nullptr; });
}

void TeamOrganizationUI::SetTeamCharacters() {
    // Emptying the line-up and refilling it in card order closes gaps: with cards A, B, C, the
    // members {C, none, A} become {A, C, none}.
    const LineUp members = std::exchange(selectedAttrs, {});
    const auto isMember = [&](const auto& card) {
        // The null check keeps a card without a character from matching an empty slot.
        return card->attributeContainer && std::ranges::count(members, card->attributeContainer) > 0;
    };
    std::size_t filled = 0;
    for (const auto& card : myItems) {
        if (isMember(card)) selectedAttrs.at(filled++) = card->attributeContainer;
    }

    const bool changed = selectedAttrs != SavedTeam();
    const bool complete = IsCompleteTeam();
    for (const auto& card : myItems) card->SetEquipped(isMember(card), complete);
    for (int slot = 0; slot < std::ssize(selectedAttrs); ++slot)
        selectedItems.at(slot)->SetAttributeContainer(slot, selectedAttrs[slot], complete && !changed);
    // Cards can still be touched during a request, so saving_ keeps such a redraw from enabling
    // the button again.
    buttonOk->interactable = changed && complete && !saving_;
}

void TeamOrganizationUI::OnEventTouch(const Ref<AttributeContainer>& attr) {
    // A member leaves its slot, a newcomer takes the first free one, and a full line-up ignores
    // it.
    if (auto* held = std::ranges::find(selectedAttrs, attr); held != selectedAttrs.end()) {
        *held = nullptr;
    } else if (auto* free = std::ranges::find(selectedAttrs, Ref<AttributeContainer>()); free != selectedAttrs.end()) {
        *free = attr;
    }
    SetTeamCharacters();
}

void TeamOrganizationUI::OnActiveTab(TabItem& tabItem) {
    // Set first, because SavedTeam reads it.
    teamType = tabItem.Owner().SiblingIndex();
    ShowSavedTeam();
}

void TeamOrganizationUI::OnClickReset() {
    selectedAttrs = {};
    SetTeamCharacters();
}

void TeamOrganizationUI::OnClickOk() {
    Json body = Json::Object({{"teamType", teamType}});
    // Each slot is dereferenced, which relies on the button being enabled for complete line-ups
    // only. Slot 0 is sent as characterIdx1.
    for (std::size_t slot = 0; slot < selectedAttrs.size(); ++slot)
        body.Set(fmt::format("characterIdx{}", slot + 1), selectedAttrs[slot]->characterInfo()->characterIdx);

    saving_ = true;
    ServerAction("/setTeam", "팀 결정")
        .Locking({buttonOk, buttonReset, buttonClose, buttonBlank})
        .OnReply([this](const Json&) {
            saving_ = false;
            SetTeamCharacters();
        })
        .Send(this, std::move(body),
              [this, type = teamType, members = selectedAttrs](const Json&) { OnSaved(type, members); });
}

void TeamOrganizationUI::OnSaved(int savedType, const LineUp& members) {
    // Closing the frame or changing tabs meanwhile has gone back to the line-up that is now replaced.
    const bool showsSavedTeam = std::ranges::is_permutation(selectedAttrs, SavedTeam());
    // The comparison above must come before this, as it needs the old line-up. Order does not
    // matter there, because the shown one has been sorted.
    User::instance->myTeamAttrs.at(savedType).assign(members.begin(), members.end());
    // Otherwise the player has unsaved edits, and they stay.
    if (showsSavedTeam) selectedAttrs = SavedTeam();
    SetTeamCharacters();
}

}  // namespace lantern
