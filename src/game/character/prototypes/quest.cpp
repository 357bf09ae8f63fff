/*
 * Runs one quest row: its level, its price and profit texts, its button and its looping countdown.
 * `SetCsvData` must come before the timer is run, because the timer and the gauge read the table
 * row. Gold changes only switch the button, while a click goes through `UpgradeOrUnlock`, which
 * checks the gold again. The countdown is driven from outside through `FixedUpdateBySystem` and
 * stands still while the row is locked.
 */
#include "game/character/prototypes/quest.h"

#include "engine/core/number_format.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

constexpr float kGaugeHalfHeight = 25;

}  // namespace

REGISTER_COMPONENT(Quest);

void Quest::Awake() {
    User::instance->EventChangeGold.Add(this, &Quest::OnChangeGold);
}

void Quest::SetCsvData(const QuestCsvData& row) {
    csvData = &row;
    icon->color = Color{0.5F, 0.5F, 0.5F, 1};
    // A free quest starts at level 1. This precedes the texts below, which depend on the level.
    if (row.unlockPrice == 0) Unlock();
    remainTime = row.time;

    ShowLevel();
    textName->text = row.name;
    textProfit->text = FormatGeneral(GetProfit());
    textUpgradeProfit->text = FormatGeneral(row.upgradeProfit);
    // Matches the initial zeros of `remainMin` and `remainSecond`, since `SetTimeText` writes only
    // when the shown time changes.
    textRemainTime->text = "00:00";
    SetTimeText();
    buttonAction->onClick.Add(this, &Quest::UpgradeOrUnlock);
    // The event reports later changes only, so the present gold is applied by hand.
    OnChangeGold(User::instance->userInfo->GetGold());
    // Must follow `SetTimeText`: with `baseWidth` still 0 that call stretches the gauge across its
    // parent, and this measures it at full width.
    baseWidth = gauge->Extent().x;
}

double Quest::GetProfit() const {
    // Doubles with each level after the first: level 1 gives `upgradeProfit`, level 2 twice and
    // level 3 four times that. The price follows the same curve.
    return currentLevel <= 0 ? csvData->initProfit : std::pow(2.0, currentLevel - 1) * csvData->upgradeProfit;
}

double Quest::GetPrice() const {
    return currentLevel <= 0 ? csvData->unlockPrice : std::pow(2.0, currentLevel - 1) * csvData->upgradePrice;
}

void Quest::OnChangeGold(double gold) {
    // Gold may change between `Awake` and `SetCsvData`, when there is no row to take a price from.
    if (csvData) buttonAction->interactable = gold >= GetPrice();
}

void Quest::UpgradeOrUnlock() {
    if (User::instance->userInfo->GetGold() < GetPrice()) return;
    currentLevel < 1 ? Unlock() : Upgrade();
}

void Quest::Unlock() {
    currentLevel = 1;
    icon->color = kWhite;
    ShowLevel();
}

void Quest::Upgrade() {
    ++currentLevel;
    ShowLevel();
    textProfit->text = FormatGeneral(GetProfit());
}

void Quest::ShowLevel() {
    textLevel->text = fmt::format("Lv{}", currentLevel);
    textPrice->text = FormatGeneral(GetPrice());
}

void Quest::FixedUpdateBySystem() {
    if (currentLevel <= 0) return;
    remainTime -= Time::Delta();
    // Adding the period instead of assigning it keeps the overshoot: with a period of 10, -0.03
    // becomes 9.97, so the loop does not drift.
    if (remainTime <= 0) remainTime += csvData->time;
    SetTimeText();
}

void Quest::SetTimeText() {
    // Rounds up, so 61.5 seconds read as 01:02 and zero appears only at the very end.
    const int seconds = SaturateTo<int>(remainTime + 0.99F);
    if (seconds / 60 != remainMin || seconds % 60 != remainSecond) {
        remainMin = seconds / 60;
        remainSecond = seconds % 60;
        textRemainTime->text = fmt::format("{:02}:{:02}", remainMin, remainSecond);
    }
    gauge->anchor = {{0, 0.5F}, {1, 0.5F}};
    gauge->SetOffsetMin({0, -kGaugeHalfHeight});
    // The anchors span the parent, so a negative right offset pulls the right edge in. At width
    // 200 with a quarter of the time left it is -150, which leaves 50.
    gauge->SetOffsetMax({-baseWidth * (1 - remainTime / csvData->time), kGaugeHalfHeight});
}

}  // namespace lantern
