// Running and upgrading adventures. An adventure keeps a start time for as long as its runs are only interrupted,
// by an upgrade or a full inventory, and loses it when it is cancelled.

#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "standin/server/action.h"
#include "standin/server/items.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

using enum AdventureState;

constexpr std::string_view kUsedUp = "오늘은 더 이상 즉시완료 할 수 없습니다.";
constexpr std::string_view kNotRunning = "진행 중인 훈련이 아닙니다.";
constexpr std::string_view kNotUpgrading = "강화 중인 훈련이 아닙니다.";

/// The adventure that a request names.
struct Addressed {
    // The members are initialized in the order of their declaration, and each of `info` and `row`
    // needs the one before it, so that order must stay. They refer to the account itself, which is
    // why a const `Addressed` can still change the adventure.
    explicit Addressed(Call& call)
        : character(call.Character()),
          info(*call.request.Pick("adventureIdx", character.adventures)),
          row(AdventureCsvData::dict.At(info.uniqueId)),
          userStats(AccountStats(call.Info())) {
        Require(info.state != Lock, "아직 열리지 않은 훈련입니다.");
    }

    // Depends on the current level, so a value taken before an upgrade does not hold after it.
    float RunTime() const { return AdventureTime(row, info.level, userStats); }
    // A default start time stands for no runs. This is separate from `state`: an adventure being
    // upgraded, or stopped by a full inventory, can still have runs.
    bool HasRuns() const { return info.startTime != DateTime(); }

    CharacterInfo& character;
    AdventureInfo& info;
    const AdventureCsvData& row;
    const UserStats userStats;
};

bool IsInventoryFull(const UserInfo& info) {
    return std::ssize(info.items) >= GameConst::MaxItemCount;
}

/// The client does the same without saying so.
void CancelOthers(const Addressed& adventure) {
    for (const auto& other : adventure.character.adventures) {
        // Compared by address, since `info` refers to an element of this same list.
        if (other.get() == &adventure.info) continue;
        if (other->IsBusy()) other->state = Ready;
        // Cleared even for an adventure that is not busy, as one stopped by a full inventory still
        // has a start time.
        other->startTime = {};
    }
}

void Pay(Call& call, const Addressed& adventure, int runs) {
    const double amount = AdventureReward(adventure.row, adventure.info.level, adventure.userStats, runs);
    switch (const RewardType type = adventure.row.rewards.at(0).type) {
        case RewardType::exp: GiveExp(adventure.character, amount); return call.Reply("exp", amount);
        case RewardType::allExp: GiveExpToAll(call.Info(), amount); return call.Reply("allExp", amount);
        case RewardType::item:
            // Gives whole items only, so an amount of 2.5 yields two. The inventory is checked
            // before each item, and the loop ends as soon as it is full.
            for (int count = 1; count <= amount && !IsInventoryFull(call.Info()); ++count) {
                GiveItem(call, RollItem(call.dice, adventure.character.level));
            }
            return;
        default: return Grant(call, {type, amount});
    }
}

// `end` is when the upgrade was over, which can lie before the present call. Interrupted runs
// start afresh from there: if it ended 40 seconds ago, the next run is already 40 seconds old.
// Without runs the adventure just becomes ready.
void FinishUpgrade(Call& call, const Addressed& adventure, DateTime end) {
    ++adventure.info.level;
    adventure.info.state = adventure.HasRuns() ? Progress : Ready;
    if (!adventure.HasRuns()) return;
    adventure.info.startTime = end;
    call.Reply("startTime", end);
}

void StartAdventure(Call& call) {
    const Addressed adventure(call);
    Require(IsRewardAdventure(adventure.row));
    CancelOthers(adventure);
    adventure.info.state = Progress;
    adventure.info.startTime = call.now;
}

void CompleteAdventure(Call& call) {
    const Addressed adventure(call);
    AdventureInfo& info = adventure.info;
    const int claimed = call.request.Int("completeCount", 1);
    // With the time in the refusal, the client stops waiting for an adventure that another has cancelled.
    RequireDue(adventure.HasRuns() && info.state != Upgrade, kNotRunning);

    const float runTime = adventure.RunTime();
    // Limits how far back the start can lie, to the longest absence plus one run. Time beyond that
    // earns nothing.
    info.startTime = std::max(info.startTime, call.now.AddSeconds(-(kLongestAdventureAbsence + runTime)));
    // The first argument is the time left in the current run, negative once it is overdue: with
    // runs of 60 seconds and a start 150 seconds ago it is -90.
    const int finished = FinishedRuns(runTime - static_cast<float>(call.now.SecondsSince(info.startTime)), runTime);
    RequireDue(finished > 0);

    // The client may claim fewer runs than are finished, but is never paid for more.
    const int runs = std::min(claimed, finished);
    Pay(call, adventure, runs);
    // Moves on by the paid runs rather than to the present, so that a run under way keeps its
    // progress. With 60-second runs started 150 seconds ago, paying two leaves 30 seconds on the
    // clock.
    info.startTime = info.startTime.AddSeconds(static_cast<double>(runTime) * runs);
    // An item adventure stops at a full inventory but keeps its start time, so `HasRuns` still
    // holds and a later call can complete it.
    info.state = PaysItems(adventure.row) && IsInventoryFull(call.Info()) ? Ready : Progress;
    call.Reply("startTime", info.startTime);
}

void CompleteAdventureNow(Call& call) {
    const Addressed adventure(call);
    int& used = adventure.character.adventureCompleteNowCount;
    const int runs = CompleteNowRuns(adventure.RunTime());
    Require(adventure.info.state == Progress, kNotRunning);
    Require(runs > 0 && adventure.row.rewards.at(0).type != RewardType::dia, "즉시완료 할 수 없는 훈련입니다.");
    Require(!PaysItems(adventure.row) || !IsInventoryFull(call.Info()), "인벤토리에 빈칸이 부족합니다.");
    Require(used <= GameConst::MaxAdventureCompleteNowCount, kUsedUp);
    // The price uses the count before this use: with 2 used, it is the price for 2, and 3 is
    // stored.
    Spend(call.Info(), RewardType::dia, AdventureCompleteNowPrice(used++));
    // Neither state nor start time changes here, so the run under way goes on as before.
    Pay(call, adventure, runs);
}

void StartUpgradeAdventure(Call& call) {
    const Addressed adventure(call);
    AdventureInfo& info = adventure.info;
    Require(info.state != Upgrade, "이미 강화 중인 훈련입니다.");
    Require(info.level < adventure.row.maxUpgrade, "이미 최고 레벨입니다.");
    Require(info.level < adventure.character.level, "소녀의 레벨을 더 올려야 합니다.");
    Spend(call.Info(), RewardType::gold, AdventureUpgradePrice(adventure.row, info.level, adventure.userStats));
    CancelOthers(adventure);
    // Only an adventure in progress keeps its start time through the upgrade, which tells
    // `FinishUpgrade` whether to resume its runs.
    if (info.state != Progress) info.startTime = {};
    info.state = Upgrade;
    info.startUpgradeTime = call.now;
}

void CompleteUpgradeAdventure(Call& call) {
    const Addressed adventure(call);
    RequireDue(adventure.info.state == Upgrade, kNotUpgrading);
    // Uses the level before the upgrade, which `FinishUpgrade` raises only afterwards.
    const DateTime end =
        adventure.info.startUpgradeTime.AddSeconds(AdventureUpgradeTime(adventure.row, adventure.info.level));
    RequireDue(end <= call.now);
    FinishUpgrade(call, adventure, end);
}

void UpgradeAdventureNow(Call& call) {
    const Addressed adventure(call);
    int& used = adventure.character.adventureUpgradeNowCount;
    Require(adventure.info.state == Upgrade, kNotUpgrading);
    Require(used <= GameConst::MaxAdventureUpgradeNowCount, kUsedUp);
    Spend(call.Info(), RewardType::dia, AdventureUpgradeNowPrice(adventure.row, adventure.info.level, used++));
    // A paid upgrade ends now, so runs that resume start from the present.
    FinishUpgrade(call, adventure, call.now);
}

const Action kActions[] = {
    {"/startAdventure", StartAdventure},
    {"/completeAdventure", CompleteAdventure},
    {"/completeAdventureNow", CompleteAdventureNow},
    {"/startUpgradeAdventure", StartUpgradeAdventure},
    {"/completeUpgradeAdventure", CompleteUpgradeAdventure},
    {"/upgradeAdventureNow", UpgradeAdventureNow},
};

}  // namespace
}  // namespace lantern::standin
