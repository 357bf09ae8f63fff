/*
 * Lets the player pick one option for a rune and sends the choice to the server. `SetRuneInfo`
 * opens the popup with the rune's present option on, and the toggle handlers keep `curIdx` at the
 * chosen attribute or `RuneInfo::kNoOption`. The rune itself changes only when the reply arrives.
 */
#include "game/equipment/runes/popup_select_rune_option.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/character/rules/rune_info.h"
#include "game/equipment/runes/rune.h"
#include "game/profile/server_action.h"

namespace lantern {

REGISTER_COMPONENT(PopupSelectRuneOption);

namespace {

constexpr int kFirstOption = ToInt(AttributeType::criticalRatePoint);

}  // namespace

void PopupSelectRuneOption::Awake() {
    buttonBlank = GetComponent<Button>();
    buttonBlank->onClick.Add(this, &PopupSelectRuneOption::OnClickCancel);
    buttonCancel->onClick.Add(this, &PopupSelectRuneOption::OnClickCancel);
    buttonConfirm->onClick.Add(this, &PopupSelectRuneOption::OnClickConfirm);
    toggles = parentToggle->GetComponentsInChildren<Toggle>();
    for (int next = kFirstOption; const auto& toggle : toggles) {
        // Each handler keeps its own attribute number: the first toggle gets `kFirstOption`, the
        // next one more.
        toggle->onValueChanged.Add(this, [this, attribute = next++](bool on) {
            if (on) ChangeToggleValue(attribute);
            // Only the current choice clears itself. On a switch from A to B, `curIdx` is already
            // B when A goes off, so A's handler leaves it alone.
            if (!on && curIdx == attribute) curIdx = RuneInfo::kNoOption;
        });
    }
}

void PopupSelectRuneOption::ChangeToggleValue(int attribute) {
    // Set before the toggles change, because their handlers compare against it. An attribute that
    // has no toggle selects no option and turns them all off.
    curIdx =
        attribute >= kFirstOption && attribute - kFirstOption < std::ssize(toggles) ? attribute : RuneInfo::kNoOption;
    for (int own = kFirstOption; const auto& toggle : toggles) toggle->SetOn(own++ == attribute);
}

void PopupSelectRuneOption::SetRuneInfo(const Rune& cell) {
    Owner().SetActive(true);
    currentRuneInfo = cell.runeInfo;
    runeDescription->SetRuneInfo(currentRuneInfo);
    textName->text = cell.runeName();
    textLevel->text = RuneLevelText(currentRuneInfo->level, 0);
    imageIcon->sprite = cell.runeSprite();
    ChangeToggleValue(currentRuneInfo->attributeIdx);
}

void PopupSelectRuneOption::OnClickConfirm() {
    ServerAction("/selectRuneOption", "보조 능력 변경")
        .Locking({buttonConfirm, buttonCancel, buttonBlank})
        .Send(this, RuneAddress(*currentRuneInfo).Set("attributeIdx", curIdx),
              [this, rune = currentRuneInfo, option = curIdx](const Json&) {
                  rune->ResetValues(option);
                  // Closes the popup only if it still holds the rune that was sent.
                  if (rune == currentRuneInfo) OnClickCancel();
                  eventOnConfirm.Raise();
              });
}

}  // namespace lantern
