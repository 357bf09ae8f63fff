/*
 * Sells a rune's next step, a level or a polish, from a popup opened on one cell. SetRuneInfo
 * copies the cell's record, name and picture, then calls the subclass's ShowStep for the price and
 * the before and after text. A confirm goes through Buy, which checks the rune fragments, sends
 * the request, applies the step to the record when the handler runs, and raises eventOnConfirm for
 * the listeners. Since currentRune is shared with the cell, the step shows there too once it is
 * redrawn.
 */
#include "game/equipment/runes/rune_step_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/rune_info.h"
#include "game/equipment/runes/rune.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(PopupRuneUpgrade);
REGISTER_COMPONENT(PopupRunePolish);

void PopupRuneStep::SetRuneInfo(const Rune& cell) {
    currentRune = cell.runeInfo;
    textName->text = cell.runeName();
    imageIcon->sprite = cell.runeSprite();
    ShowStep();
}

void PopupRuneStep::Buy(const char* path, std::string_view name, double price, std::function<void(RuneInfo&)> apply) {
    if (User::instance->userInfo->runeCoin < price) return AlertUI::ShowAlert("룬조각이 부족합니다.");
    ServerAction(path, name)
        .Locking({buttonConfirm, buttonCancel, buttonBlank})
        .Send(this, RuneAddress(*currentRune), [this, rune = currentRune, apply = std::move(apply)](const Json&) {
            // The handler holds its own share of the rune, so a popup reopened on another rune
            // still changes the one that was sent. The step comes before the event because the
            // listeners redraw from the record.
            apply(*rune);
            eventOnConfirm.Raise();
        });
}

void PopupRuneUpgrade::ShowStep() {
    SetPrice(NumberHelper::GetNumString(User::instance->GetRuneUpgradePrice(*currentRune, 0)));
    runeDescription->SetRuneInfo(currentRune);
    // A rune at level 3 with polish 2 reads "Lv3(2) → Lv4".
    textLevel->text =
        fmt::format("{} → Lv{}", RuneLevelText(currentRune->level, currentRune->polish), currentRune->level + 1L);
}

void PopupRuneUpgrade::OnClickConfirm() {
    Buy("/upgradeRune", "룬 강화", User::instance->GetRuneUpgradePrice(*currentRune, 0), [this](RuneInfo& rune) {
        rune.AddLevel(1);
        // Hides the popup only while it still shows the rune that was raised.
        if (&rune == currentRune.get()) Owner().SetActive(false);
    });
}

std::string PopupRunePolish::PriceText(const RuneInfo& rune) {
    return rune.polish >= RuneInfo::kMaxPolish
               ? "-"
               : NumberHelper::GetNumString(User::instance->GetRunePolishPrice(rune, 0));
}

bool PopupRunePolish::RequireRoomToPolish(const RuneInfo& rune) {
    if (rune.polish >= RuneInfo::kMaxPolish) AlertUI::ShowAlert("더 이상 연마할 수 없습니다.");
    return rune.polish < RuneInfo::kMaxPolish;
}

void PopupRunePolish::ShowStep() {
    SetPrice(PriceText(*currentRune));
    runeDescription->SetRuneInfo(currentRune);
    textLevel->text = RuneLevelText(currentRune->level, currentRune->polish);
    // Level 3 with polish 2 reads "Lv3(2) → Lv3(3)"; at kMaxPolish the arrow is left out.
    if (currentRune->polish < RuneInfo::kMaxPolish)
        textLevel->text += " → " + RuneLevelText(currentRune->level, currentRune->polish + 1);
}

void PopupRunePolish::OnClickConfirm() {
    if (!RequireRoomToPolish(*currentRune)) return;
    Buy("/polishRune", "룬 연마", User::instance->GetRunePolishPrice(*currentRune, 0), [this](RuneInfo& rune) {
        rune.AddPolish(1);
        // The back key can close it before the reply, and then it stays closed.
        if (Owner().ActiveSelf()) ShowStep();
    });
}

}  // namespace lantern
