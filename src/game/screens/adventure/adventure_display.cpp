/*
 * Supplies the wording and the choices that adventure views share, and forwards an adventure's
 * events to them. The free functions work out from state, rewards and level what to show, without
 * changing the adventure. AdventureWatch gathers many separate events into three: a general
 * change, a run tick and an upgrade tick. A view subscribes to the watch once and can then switch
 * adventures through Watch.
 */
#include "game/screens/adventure/adventure_display.h"

#include "engine/core/number_format.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/time_helper.h"
#include "game/modes/text_reward.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Watch uses this one list both to subscribe and to unsubscribe, so an event added here is handled
// in both places. The two progress events are kept out because they are forwarded as ticks, not as
// full changes.
constexpr std::array kChanges{&Adventure::eventCancelAdventure,          &Adventure::eventCompleteAdventure,
                              &Adventure::eventCompleteNowCount,         &Adventure::eventUpgradeNowCount,
                              &Adventure::eventGetRewardAdventure,       &Adventure::eventStartAdventure,
                              &Adventure::eventUnlockAdventure,          &Adventure::eventStartUpgradeAdventure,
                              &Adventure::eventCompleteUpgradeAdventure, &Adventure::eventStopWaiting};

const CharacterInfo& CharacterOf(const Adventure& adventure) {
    return *adventure.adventureContainer->attr->characterInfo();
}

}  // namespace

// True only for an adventure with rewards that is neither upgrading nor waiting to upgrade; one
// without rewards is shown by its upgrade even when idle.
bool ShowsAsRun(const Adventure& adventure) {
    const AdventureState state = adventure.adventureInfo->state;
    return IsRewardAdventure(*adventure.data) && state != AdventureState::Upgrade &&
           state != AdventureState::WaitUpgrade;
}

void ShowRunReward(TextReward& view, const Adventure& adventure, int runs, int level) {
    const auto& rewards = adventure.data->rewards;
    // Returning here also protects front(), which needs at least one reward. Only the first reward
    // decides the type shown.
    if (rewards.empty()) return view.SetType(TOLReward::Type::none);
    view.SetReward(rewards.front().type, adventure.GetRewardText(runs, level));
}

void ShowUpgradeStep(TextReward& current, TextReward& next, const Adventure& adventure) {
    const auto show = [&](TextReward& view, int level) {
        if (IsRewardAdventure(*adventure.data)) return ShowRunReward(view, adventure, 1, level);
        view.SetReward(TOLReward::Type::etc, adventure.GetUpgradeText(level));
    };
    // At level 4 the views show levels 4 and 5, for a single run where there are rewards.
    show(current, adventure.adventureInfo->level);
    show(next, adventure.adventureInfo->level + 1);
}

// Completion comes first, then the remaining time if the adventure is in the state being counted.
// In any other state the caller's idleSeconds is shown without the prefix.
std::string AdventureTimeText(const Adventure& adventure, Adventure::State counting, int idleSeconds) {
    const AdventureState state = adventure.adventureInfo->state;
    if (state == AdventureState::Complete) return "완료";
    if (state == counting) return "남은시간 " + TimeHelper::GetTimeLocalString(adventure.GetRemainSecond());
    return TimeHelper::GetTimeLocalString(idleSeconds);
}

std::string CompleteNowTitle(const Adventure& adventure) {
    return "즉시완료x" + FormatGrouped(CompleteNowRuns(adventure.GetTime()));
}

bool MayCompleteNow(const Adventure& adventure) {
    // The count belongs to the character, not to this adventure. A count equal to the maximum
    // still passes: with a maximum of 10, 10 is accepted and 11 is not.
    return CharacterOf(adventure).adventureCompleteNowCount <= GameConst::MaxAdventureCompleteNowCount;
}

bool MayUpgradeNow(const Adventure& adventure) {
    return CharacterOf(adventure).adventureUpgradeNowCount <= GameConst::MaxAdventureUpgradeNowCount;
}

std::string CompleteNowPriceText(const Adventure& adventure) {
    return MayCompleteNow(adventure) ? FormatGrouped(adventure.GetCompleteNowPrice()) : "-";
}

std::string UpgradeNowPriceText(const Adventure& adventure) {
    return MayUpgradeNow(adventure) ? FormatGrouped(adventure.GetUpgradeNowPrice()) : "-";
}

void AdventureWatch::Watch(const Ref<Adventure>& adventure) {
    // The old adventure is let go before the new one is taken, so watching the same one again does
    // not double its events.
    if (watched_) {
        for (const auto event : kChanges) ((*watched_).*event).RemoveAll(this);
        watched_->eventProgressAdventure.RemoveAll(this);
        watched_->eventProgressUpgradeAdventure.RemoveAll(this);
    }
    // Artifacts change rewards and prices.
    auto& artifactsChanged = User::instance->EventChangeArtifacts;
    // Done ahead of the null check, so watching nothing also ends the artifact updates.
    artifactsChanged.RemoveAll(this);
    watched_ = adventure;
    if (!adventure) return;

    artifactsChanged.Add(this, [this] { eventChange.Raise(); });
    // The handlers capture this watch, so it has to stay at the same address while subscribed;
    // passing this to Add is what lets RemoveAll find them.
    for (const auto event : kChanges) ((*adventure).*event).Add(this, [this](Adventure&) { eventChange.Raise(); });
    adventure->eventProgressAdventure.Add(this, [this](Adventure& ticked) { eventRunTick.Raise(ticked); });
    adventure->eventProgressUpgradeAdventure.Add(this, [this](Adventure& ticked) { eventUpgradeTick.Raise(ticked); });
}

}  // namespace lantern
