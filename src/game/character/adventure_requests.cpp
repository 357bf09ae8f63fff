// An adventure's clock and its dealings with the server. The two waiting states keep it to one request at a time.

#include "engine/core/record_json.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// The difference alone is narrowed to a float, which could not hold a whole date to the second.
float SecondsBetween(DateTime start, DateTime now) {
    return static_cast<float>(now.SecondsSince(start));
}

}  // namespace

// The former state is kept for the refusal. While `Wait` lasts the clock stands still and further
// clicks are ignored; the run starts at the moment of the reply.
void Adventure::OnClickStartAdventure() {
    const State former = adventureInfo->state;
    if (former == State::Wait || former == State::WaitUpgrade) return;
    adventureInfo->state = State::Wait;
    ServerAction("/startAdventure", "훈련 시작")
        .OnRefused([this, former](const Json&) { Restore(State::Wait, former); })
        .Send(this, Address(), [this](const Json&) { StartAdventure(0); });
}

// The time left is derived from the start instead of being counted down, so time spent away counts
// too: a run of 60 seconds begun 150 seconds ago gives -90.
void Adventure::UpdateTimes(DateTime now) {
    if (adventureInfo->state == State::Progress) {
        const float runTime = GetTime();
        remainTime = runTime - SecondsBetween(adventureInfo->startTime, now);
        remainTime > 0 ? eventProgressAdventure.Raise(*this) : RequestCompletion(runTime);
    } else if (adventureInfo->state == State::Upgrade) {
        remainTime = GetUpgradeTime() - SecondsBetween(adventureInfo->startUpgradeTime, now);
        remainTime > 0 ? eventProgressUpgradeAdventure.Raise(*this) : RequestUpgradeCompletion();
    }
}

// The overrun is kept, up to a limit, because the number of finished runs is worked out from it.
// `runTime` travels with the request, so the reply is settled with the same duration even if the
// stats change meanwhile.
void Adventure::RequestCompletion(float runTime) {
    remainTime = std::max(remainTime, -kLongestAdventureAbsence);
    // Set before sending, so that the next tick does not ask a second time.
    adventureInfo->state = State::Wait;
    ServerAction("/completeAdventure", "훈련 완료")
        .QuietRefusal()
        .OnRefused([this](const Json& reply) { OnCompletionRefused(reply, State::Wait, State::Progress); })
        .Send(this, Address().Set("completeCount", FinishedRuns(remainTime, runTime)),
              [this, runTime](const Json& reply) { SettleRuns(reply, runTime); });
}

void Adventure::RequestUpgradeCompletion() {
    // An upgrade completes once, so its overrun means nothing.
    remainTime = 0;
    adventureInfo->state = State::WaitUpgrade;
    ServerAction("/completeUpgradeAdventure", "훈련 강화")
        .QuietRefusal()
        .OnRefused([this](const Json& reply) { OnCompletionRefused(reply, State::WaitUpgrade, State::Upgrade); })
        .Send(this, Address(), [this](const Json& reply) { FinishUpgrade(reply); });
}

// Each part of the reply is optional, and an absent one changes nothing.
void Adventure::TakeRewards(const Json& reply) {
    User& user = *User::instance;
    if (const Json* exp = reply.Find("exp")) Attr().AddExp(exp->AsDouble());
    if (const Json* allExp = reply.Find("allExp")) user.AddAllExp(allExp->AsDouble());
    if (const Json* items = reply.Find("items")) {
        for (const auto& item : FromJson<std::vector<Shared<ItemInfo>>>(*items)) {
            item->SetValues();
            user.AddItem(item);
        }
    }
}

void Adventure::SettleRuns(const Json& reply, float runTime) {
    // Taken first, so that the new items count towards the inventory limit below.
    TakeRewards(reply);
    adventureInfo->startTime = FromJson<DateTime>(reply.At("startTime"));
    if (PaysItems(*data) && std::ssize(User::instance->userInfo->items) >= GameConst::MaxItemCount) {
        BecomeReady();
        return eventStopWaiting.Raise(*this);
    }
    ResumeRun(runTime);
    eventStartAdventure.Raise(*this);
}

// The remaining time may come out at 0 or less; the next tick then asks for another settlement.
void Adventure::ResumeRun(float runTime) {
    remainTime = runTime - SecondsBetween(adventureInfo->startTime, User::instance->GetModServerTime());
    adventureInfo->state = State::Progress;
}

void Adventure::UpgradeAdventureNow(const Json& response) {
    AddUpgradeNowCount();
    FinishUpgrade(response);
}

void Adventure::FinishUpgrade(const Json& reply) {
    // The level rises before the bonuses are recalculated and before `GetTime` is asked, so that
    // they work with the new one.
    ++adventureInfo->level;
    User::instance->RecalcUpgradeAdventure(*this);
    Attr().RecalcUpgradeAdventure(*this);

    // A start time in the reply means that training goes on; without one the adventure falls idle.
    const Json* startTime = reply.Find("startTime");
    if (startTime) {
        adventureInfo->startTime = FromJson<DateTime>(*startTime);
        ResumeRun(GetTime());
    } else {
        BecomeReady();
    }
    eventCompleteUpgradeAdventure.Raise(*this);
    // Comes after the completion event, so that listeners hear of the finished upgrade before the
    // resumed run.
    if (startTime) eventStartAdventure.Raise(*this);
}

void Adventure::OnCompletionRefused(const Json& reply, State pending, State counting) {
    // Only a refusal about the time is worth asking again, once the clock is put right.
    const Json* serverTime = reply.Find("serverTime");
    // Without a server time the adventure stays in its waiting state, and the ticks send nothing
    // more for it.
    if (!serverTime) return;
    User::instance->SetServerTime(*serverTime);
    Restore(pending, counting);
}

void Adventure::Restore(State pending, State former) {
    // Something else has moved the adventure on, and a late refusal must not overwrite that.
    if (adventureInfo->state != pending) return;
    // Asked before the former state returns, since this adventure could then count itself as the
    // other busy one.
    const bool anotherIsBusy = adventureContainer->IsAnyBusy();
    adventureInfo->state = former;
    if (adventureInfo->IsBusy() && anotherIsBusy) CancelAdventure();
    eventStopWaiting.Raise(*this);
}

}  // namespace lantern
