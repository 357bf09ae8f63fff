/*
 * Fills the popups that complete a run, start an upgrade or end one at once, and sends the
 * confirmed purchase to the server. SetAdventure stores the adventure, writes its prices and
 * rewards and opens the popup; OnClickConfirm then checks the conditions as they are at the click
 * and hands over to the shared Send. The adventure takes its result from the reply handler, except
 * that starting an upgrade marks it as waiting before the request goes out.
 */
#include "game/screens/adventure/adventure_popups.h"

#include "engine/ui/text.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/time_helper.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/text_reward.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/adventure/adventure_display.h"

namespace lantern {
namespace {

/// Tells the player why not.
bool MayBuyWithGems(int price, bool usesLeft) {
    // The gem balance decides which alert appears, so a player short of both gems and uses hears
    // about the gems. A balance equal to the price is enough: 30 gems pay for a price of 30.
    const bool affordable = User::instance->userInfo->dia >= price;
    if (affordable && usesLeft) return true;
    AlertUI::ShowAlert(affordable ? "더 이상 즉시완료 할 수 없습니다.\n내일 초기화 됩니다." : "보석이 부족합니다.");
    return false;
}

}  // namespace

REGISTER_COMPONENT(PopupAdventureCompleteNow);
REGISTER_COMPONENT(PopupAdventureUpgrade);
REGISTER_COMPONENT(PopupAdventureUpgradeNow);

bool AdventurePopup::IsAdventureFree() const {
    if (!currentAdventure) return false;
    // Both waiting states mean that a request is under way, so confirming again during one does
    // nothing and shows no alert.
    const AdventureState state = currentAdventure->adventureInfo->state;
    return state != AdventureState::Wait && state != AdventureState::WaitUpgrade;
}

void AdventurePopup::Send(ServerAction action, std::function<void(Adventure&, const Json&)> apply) {
    action.Locking({buttonConfirm, buttonClose, buttonBlank})
        .Send(this, currentAdventure->Address(),
              [this, sent = currentAdventure, apply = std::move(apply)](const Json& reply) {
                  // `sent` is a copy taken at the click, so the result reaches the adventure that
                  // was paid for even if SetAdventure has switched the popup to another one since.
                  apply(*sent, reply);
                  // A popup that has moved on to another adventure stays open, since closing it
                  // would drop an offer the player has not answered.
                  if (sent == currentAdventure) Owner().SetActive(false);
              });
}

void PopupAdventureCompleteNow::SetAdventure(const Ref<AttributeContainer>& attr, const Ref<Adventure>& adventure) {
    currentAttr = attr;
    currentAdventure = adventure;
    textTitle->text = CompleteNowTitle(*adventure);
    // The number of runs follows from the length of one run, so the reward shown is for the whole
    // purchase.
    ShowRunReward(*textReward, *adventure, CompleteNowRuns(adventure->GetTime()));
    textCompleteNowPrice->text = CompleteNowPriceText(*adventure);
    Owner().SetActive(true);
}

void PopupAdventureCompleteNow::OnClickConfirm() {
    if (!IsAdventureFree()) return;
    if (!MayBuyWithGems(currentAdventure->GetCompleteNowPrice(), MayCompleteNow(*currentAdventure))) return;
    Send({"/completeAdventureNow", "훈련 즉시 완료"}, [](Adventure& adventure, const Json& reply) {
        adventure.TakeRewards(reply);
        adventure.AddCompleteNowCount();
    });
}

void PopupAdventureUpgrade::SetAdventure(const Ref<Adventure>& adventure) {
    currentAdventure = adventure;
    textUpgradePrice->text = NumberHelper::GetNumString(adventure->GetUpgradePrice());
    textUpgradeTime->text = TimeHelper::GetTimeString(SaturateTo<int>(adventure->GetUpgradeTime()));
    ShowUpgradeStep(*textCurrentUpgradeValue, *textNextUpgradeValue, *adventure);
    // needNotice serves as the sign of an idle character, and exactly one of the two descriptions
    // is shown.
    const bool idle = adventure->adventureContainer->needNotice;
    upgradeDesc->SetActive(idle);
    upgradeDescIng->SetActive(!idle);
    Owner().SetActive(true);
}

void PopupAdventureUpgrade::OnClickConfirm() {
    if (!IsAdventureFree()) return;
    AdventureInfo& info = *currentAdventure->adventureInfo;
    const AttributeContainer& attr = *currentAdventure->adventureContainer->attr;
    // An adventure may not pass its character's level: at character level 10, level 9 can still
    // rise and level 10 is refused.
    if (info.level >= attr.characterInfo()->level) {
        return AlertUI::ShowAlert(
            fmt::format("더 이상 강화할 수 없습니다.\n{}의 레벨을 더 올려야 합니다.", attr.csvData->name));
    }
    if (currentAdventure->GetUpgradePrice() > User::instance->userInfo->GetGold())
        return AlertUI::ShowAlert("골드가 부족합니다.");

    // Marking the adventure before sending makes IsAdventureFree fail at once, which blocks a
    // second request. The former state is kept because an upgrade can start from more than one
    // state, and a refusal has to bring back the right one.
    const AdventureState former = std::exchange(info.state, AdventureState::WaitUpgrade);
    ServerAction action("/startUpgradeAdventure", "훈련 강화");
    action.OnRefused(
        [sent = currentAdventure, former](const Json&) { sent->Restore(AdventureState::WaitUpgrade, former); });
    Send(action, [](Adventure& adventure, const Json&) { adventure.StartUpgradeAdventure(); });
}

void PopupAdventureUpgradeNow::SetAdventure(const Ref<AttributeContainer>& attr, const Ref<Adventure>& adventure) {
    currentAttr = attr;
    currentAdventure = adventure;
    textUpgradeNowPrice->text = UpgradeNowPriceText(*adventure);
    ShowUpgradeStep(*textCurrentUpgradeValue, *textNextUpgradeValue, *adventure);
    Owner().SetActive(true);
}

void PopupAdventureUpgradeNow::OnClickConfirm() {
    if (!IsAdventureFree()) return;
    if (!MayBuyWithGems(currentAdventure->GetUpgradeNowPrice(), MayUpgradeNow(*currentAdventure))) return;
    // Called through std::function, the member function gets the adventure as its object and the
    // reply as its argument.
    Send({"/upgradeAdventureNow", "훈련 즉시 강화"}, &Adventure::UpgradeAdventureNow);
}

}  // namespace lantern
