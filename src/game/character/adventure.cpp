/*
 * Keeps the state of one adventure and announces its changes. The state lives in the character's
 * shared record, so writing it here changes the record itself. Each transition sets the state and
 * the remaining time before it raises its event, because the container reacts at once by
 * cancelling other adventures or checking its notice. Durations and prices are worked out anew on
 * each call from the table row, the level and the account's stats.
 */
#include "game/character/adventure.h"

#include "engine/core/json.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/character_info.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/profile/user.h"

namespace lantern {

// `data` is looked up through `adventureInfo`, which is declared earlier in the class and so
// initialised first.
Adventure::Adventure(AdventureContainer& container, Shared<AdventureInfo> info, int position)
    : adventureInfo(std::move(info)),
      data(&AdventureCsvData::dict.At(adventureInfo->uniqueId)),
      adventureContainer(&container),
      idx(position) {
    // A running one learns its remaining time at the first tick.
    if (adventureInfo->state == State::Progress) return;
    remainTime = GetTime();
    if (adventureInfo->state != State::Lock) return;
    // While the grade is 0 the level cannot tell whether a row for level 1 is open, so that row
    // waits for the grade to rise; a row for level 5 waits for the level.
    if (Attr().characterInfo()->grade == 0 && data->unlockLevel == 1) {
        Attr().eventChangeGrade.Add(this, &Adventure::OnChangeGrade);
    } else {
        Attr().eventChangeLevel.Add(this, &Adventure::OnChangeLevel);
    }
}

// The container must have set its `attr` before it builds an adventure, as the constructor already
// reads through here.
AttributeContainer& Adventure::Attr() const {
    return *adventureContainer->attr;
}

// Without a profile the default stats stand in, so durations and prices can still be asked for.
const UserStats& Adventure::AccountStats() {
    static const UserStats withoutProfile{};
    return User::instance ? User::instance->userStats : withoutProfile;
}

Json Adventure::Address() const {
    return Json::Object({{"myCharacterIdx", Attr().myCharacterIdx}, {"adventureIdx", idx}});
}

float Adventure::GetTime() const {
    return AdventureTime(*data, adventureInfo->level, AccountStats());
}

float Adventure::GetUpgradeTime() const {
    return AdventureUpgradeTime(*data, adventureInfo->level);
}

// A locked adventure shows the time of its table row, without the level or account stats.
int Adventure::GetRemainSecond() const {
    return SaturateTo<int>(adventureInfo->state == State::Lock ? data->time : remainTime);
}

// With 50 of 200 seconds left it is 0.75. A start put off by 10 seconds on a run of 100 begins at
// -0.1, so the result is not bound to 0..1.
float Adventure::GetTimeRatio() const {
    return adventureInfo->state == State::Progress ? (GetTime() - remainTime) / GetTime() : 1;
}

float Adventure::GetUpgradeTimeRatio() const {
    return adventureInfo->state == State::Upgrade ? (GetUpgradeTime() - remainTime) / GetUpgradeTime() : 1;
}

// The count belongs to the character, so its adventures share one price, though a change is
// announced by just the adventure that made it.
int Adventure::GetCompleteNowPrice() const {
    return AdventureCompleteNowPrice(Attr().characterInfo()->adventureCompleteNowCount);
}

int Adventure::GetUpgradeNowPrice() const {
    return AdventureUpgradeNowPrice(*data, adventureInfo->level, Attr().characterInfo()->adventureUpgradeNowCount);
}

double Adventure::GetUpgradePrice() const {
    return AdventureUpgradePrice(*data, adventureInfo->level, AccountStats());
}

void Adventure::OnChangeLevel() {
    if (Attr().characterInfo()->level >= data->unlockLevel) UnlockAdventure();
}

void Adventure::OnChangeGrade() {
    if (Attr().characterInfo()->grade > 0) UnlockAdventure();
}

// Both listeners go, whichever was added; otherwise a later level or grade would throw a running
// adventure back to `Ready`. This runs inside the `Raise` of one of those events.
void Adventure::UnlockAdventure() {
    Attr().eventChangeLevel.RemoveAll(this);
    Attr().eventChangeGrade.RemoveAll(this);
    BecomeReady();
    eventUnlockAdventure.Raise(*this);
}

// Raises nothing itself; each caller announces its own reason.
void Adventure::BecomeReady() {
    adventureInfo->state = State::Ready;
    remainTime = GetTime();
}

// The start time moves along with the remaining time, so the next tick agrees: with `modTime` 10 a
// run of 60 seconds has 70 left, and its start lies 10 seconds ahead.
bool Adventure::StartAdventure(float modTime) {
    remainTime = GetTime() + modTime;
    adventureInfo->startTime = User::instance->GetModServerTime().AddSeconds(modTime);
    adventureInfo->state = State::Progress;
    eventStartAdventure.Raise(*this);
    return true;
}

void Adventure::CancelAdventure() {
    BecomeReady();
    eventCancelAdventure.Raise(*this);
}

// The ticks count from `startUpgradeTime`; the value set here serves the screens until the next
// one.
void Adventure::StartUpgradeAdventure() {
    remainTime = GetUpgradeTime();
    adventureInfo->startUpgradeTime = User::instance->GetModServerTime();
    adventureInfo->state = State::Upgrade;
    eventStartUpgradeAdventure.Raise(*this);
}

void Adventure::ResetCompleteNowCount() {
    Attr().characterInfo()->adventureCompleteNowCount = 0;
    eventCompleteNowCount.Raise(*this);
}

void Adventure::AddCompleteNowCount() {
    ++Attr().characterInfo()->adventureCompleteNowCount;
    eventCompleteNowCount.Raise(*this);
}

void Adventure::ResetUpgradeNowCount() {
    Attr().characterInfo()->adventureUpgradeNowCount = 0;
    eventUpgradeNowCount.Raise(*this);
}

void Adventure::AddUpgradeNowCount() {
    ++Attr().characterInfo()->adventureUpgradeNowCount;
    eventUpgradeNowCount.Raise(*this);
}

}  // namespace lantern
