/*
 * Runs the dungeon menu: it pages through the numbered buttons, starts a normal or a defence
 * dungeon and sells tickets. A click on a dungeon stores its number and fills the start popup,
 * whose confirmation leads through `Enter` to `DungeonSystem`. Ticket labels follow the user's
 * events, and `Awake` fills them once by hand, because those events report changes only.
 */
#include "game/modes/dungeon/dungeon_frame.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/foundation/screens/toggle_frame_button.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/dungeon/popup_start_dungeon.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/shell/shop/product_offer.h"

namespace lantern {
namespace {

// Counts from 0. The subtraction keeps a full last page from adding an empty one: 100 dungeons
// give 99 / 25 = 3, and 101 give 4.
constexpr int kLastPageIdx = (DungeonInfo::kCount - 1) / DungeonFrame::kDungeonsPerPage;

// The result is dereferenced, so each dungeon button needs a `Text` on or below it, which may be
// hidden.
Text& LabelOf(const Button& button) {
    return *button.Owner().GetComponentInChildren<Text>(Hidden::Include);
}

}  // namespace

REGISTER_COMPONENT(DungeonFrame);

void DungeonFrame::Awake() {
    shopData_ = FindPricedProduct("shop_dungeonTicket");
    buttonPrev->onClick.Add(this, &DungeonFrame::OnClickPrev);
    buttonNext->onClick.Add(this, &DungeonFrame::OnClickNext);
    buttonDungeonHelp->onClick.Add(this, &DungeonFrame::OnClickDungeonHelp);
    buttonBuyDungeonTicket->onClick.Add(this, &DungeonFrame::OnClickBuyDungeonTicket);
    buttonStartDefense->onClick.Add(this, &DungeonFrame::OnClickStartDefense);
    dungeonButtons_ = dungeonButtonsParent->GetComponentsInChildren<Button>(Hidden::Include);
    // The position in this list decides which dungeon a button stands for, so the order of the
    // children matters.
    for (int idx = 0; idx < std::ssize(dungeonButtons_); ++idx)
        dungeonButtons_[idx]->onClick.Add(this, [this, idx] { OnClickDungeon(idx); });
    popupStartDungeon->eventOnConfirm.Add(this, &DungeonFrame::OnClickConfirm);
    popupBuyDungeonTicket->eventOnConfirm.Add(this, &DungeonFrame::OnClickBuyTicketConfirm);

    User& user = *User::instance;
    user.EventChangeDungeonTicket.Add(this, &DungeonFrame::OnChangeDungeonTicket);
    user.EventUpdateUserInfoInt.Add(this, &DungeonFrame::OnChangeDefenseTicket);
    user.EventPurchaseProduct.Add(this, &DungeonFrame::RefreshTextDungeonTicketPrice);
    user.eventAttendance.Add(this, &DungeonFrame::RefreshTextDungeonTicketPrice);
    OnChangeDungeonTicket(user.userInfo->dungeonTicket);
    OnChangeDefenseTicket("defenseTicket", user.userInfo->defenseTicket);
    RefreshTextDungeonTicketPrice();
    // The page of the next dungeon to win. From here on the player turns the pages.
    TurnTo(user.userInfo->clearedDungeonNum / kDungeonsPerPage);
}

// A victory raises no event that this frame listens to, so the buttons catch up whenever it opens.
void DungeonFrame::OnEnable() {
    BaseFrame::OnEnable();
    RefreshDungeons();
}

void DungeonFrame::TurnTo(int pageIdx) {
    // Clamping also covers the player who has won the last dungeon, whose next page may not exist.
    currentPageIdx_ = std::clamp(pageIdx, 0, kLastPageIdx);
    RefreshDungeons();
}

void DungeonFrame::RefreshDungeons() {
    buttonPrev->interactable = currentPageIdx_ > 0;
    buttonNext->interactable = currentPageIdx_ < kLastPageIdx;
    for (int idx = 0; idx < std::ssize(dungeonButtons_); ++idx) {
        LabelOf(*dungeonButtons_[idx]).text = fmt::format("던전 {}", DungeonAt(idx));
        // Opens the dungeons already won and the one after them: with 7 cleared, dungeon 8 can be
        // clicked and dungeon 9 cannot.
        dungeonButtons_[idx]->interactable = DungeonAt(idx) - 1 <= User::instance->userInfo->clearedDungeonNum;
    }
}

void DungeonFrame::OnClickDungeon(int idx) {
    // Remembered for `OnClickConfirm`, which is told nothing about the dungeon.
    currentDungeonNum_ = DungeonAt(idx);
    popupStartDungeon->SetDungeonNum(LabelOf(*dungeonButtons_.at(idx)).text, currentDungeonNum_);
}

void DungeonFrame::OnClickDungeonHelp() {
    popupDungeonHelp->Owner().SetActive(true);
}

void DungeonFrame::OnClickConfirm() {
    Enter(currentDungeonNum_, DungeonType::Normal);
}

// The defence is fought at the level of the highest dungeon cleared. With none cleared that would
// be dungeon 0, for which `GetDungeonInfos` throws, so this check comes first.
void DungeonFrame::OnClickStartDefense() {
    const UserInfo& info = *User::instance->userInfo;
    if (info.clearedDungeonNum <= 0)
        return AlertUI::ShowAlert("일반 던전에서 최소 한번은 승리해야 디펜스 던전을 시작할 수 있습니다.");
    if (info.defenseTicket <= 0) return AlertUI::ShowAlert("오늘은 더 이상 디펜스 던전을 시작할 수 없습니다.");
    Enter(info.clearedDungeonNum, DungeonType::Defense);
}

void DungeonFrame::Enter(int dungeonNum, DungeonType type) {
    DungeonSystem& dungeons = *DungeonSystem::instance;
    // The dungeon and its type must both be set before `StartDungeon`, which draws the first wave
    // from them.
    dungeons.SetCurrentDungeonInfo(dungeons.GetDungeonInfos(dungeonNum).front());
    dungeons.dungeonType = type;
    dungeons.StartDungeon();
    buttonDungeon->Toggle();
}

void DungeonFrame::OnChangeDungeonTicket(int value) {
    textDungeonTicket->text = fmt::format("{}/{}", value, GameConst::DailyDungeonTicket);
    // Tickets are on sale only when none are left.
    buttonBuyDungeonTicket->interactable = value == 0;
}

void DungeonFrame::OnChangeDefenseTicket(const std::string& key, int value) {
    // The event carries other integer fields of the user as well, hence the test of the key.
    if (key == "defenseTicket") textDefenseTicket->text = fmt::format("{}/{}", value, GameConst::MaxDefenseTicket);
}

void DungeonFrame::RefreshTextDungeonTicketPrice() {
    textDungeonTicketPrice->text = GemPriceText(shopData_);
}

void DungeonFrame::OnClickBuyDungeonTicket() {
    // A product that was not found, or a purchase that `CheckGemPurchase` turns down, never gets
    // as far as setting the popup's price.
    if (shopData_ && CheckGemPurchase(*shopData_)) popupBuyDungeonTicket->SetPrice(GemPriceText(shopData_));
}

void DungeonFrame::OnClickBuyTicketConfirm() {
    ServerAction("/buyProduct", "구입")
        .Send(this, Json::Object({{"productId", shopData_->productId}, {"useUp", false}}),
              [this](const Json&) { User::instance->PurchaseProduct(shopData_->productId); });
}

}  // namespace lantern
