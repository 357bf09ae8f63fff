/*
 * Fills in the state that an account starts with, and can then raise it to a fixed later point of
 * play. CreateAccount comes first in both cases, because it makes the account the call's player,
 * through which the other steps reach it. Grow then applies one row of presets. Its steps run in a
 * set order, since later ones read the stage, characters and adventure states that earlier ones
 * leave behind.
 */
#include "standin/server/new_account.h"

#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/profile/rules/calendar.h"
#include "standin/server/auth_key.h"
#include "standin/server/characters.h"
#include "standin/server/days.h"
#include "standin/server/items.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

constexpr int kStartingPvpPoints = 1000;
constexpr int kSwordSlot = 4;

// A row may leave fields out, and these are then zero or empty: "stage20" has no cleared dungeon,
// and a budget of zero for adventure levels.
struct Preset {
    std::string_view name;
    int stage;
    int dungeon;
    int level;
    int grade;
    int itemGrade;
    /// How many of the first pets and artifacts it owns.
    int collected;
    /// Scales every currency.
    double wealth;
    /// The adventure that runs on each character who has it.
    std::string_view running;
    /// Its adventures whose pay grows with their level have every level that cost no more than this many wins of
    /// its stage, as a player who kept them worth running would have bought.
    double winsPerAdventureLevel = 0;
};

constexpr Preset kPresets[] = {
    {.name = "stage20", .stage = 20, .level = 20, .grade = 2, .itemGrade = 1, .collected = 1, .wealth = 1},
    {.name = "advanced",
     .stage = 60,
     .dungeon = 5,
     .level = 60,
     .grade = 4,
     .itemGrade = 3,
     .collected = 4,
     .wealth = 100,
     .running = "mining",
     .winsPerAdventureLevel = 6},
};

// Tops both collections up to `count` in the order of the tables, or to the whole table if that is
// shorter. The test is for equality, so the account must not own more than `count` beforehand.
void Collect(UserInfo& info, int count) {
    for (const auto& [id, row] : PetCsvData::dict) {
        if (std::ssize(info.myPets) == count) break;
        info.myPets.push_back(MakeShared<PetInfo>(id, 60));
        info.myPets.back()->upgrade = 1;
    }
    for (const auto& [id, row] : ArtifactCsvData::dict) {
        if (std::ssize(info.artifacts) == count) break;
        info.artifacts[id] = MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = id, .level = 2, .grade = row.initGrade});
    }
}

// Overwrites whatever state the adventure had, a locked one included.
void StartRunning(UserInfo& info, std::string_view adventureId, DateTime now) {
    for (const auto& character : info.myCharacters) {
        for (const auto& adventure : character->adventures) {
            if (adventure->uniqueId != adventureId) continue;
            adventure->state = AdventureState::Progress;
            adventure->startTime = now;
        }
    }
}

// The budget limits the price of each single level, not their sum. If a win pays 500 gold, 6 wins
// make 3000: a level for 2900 is bought, however many came before it, and one for 3100 ends the
// loop. The stats are read once, so the levels raised here do not change the prices of later ones.
void RaiseAdventures(UserInfo& info, double wins) {
    const UserStats stats = AccountStats(info);
    // The pay is that of the cleared stage, so Grow has to set it first. A running boost is left
    // out, as it would inflate the budget.
    const double budget = wins * StagePay(info, TOLReward::Type::gold, info.clearedStageNum, Boost::Ignored);
    for (const auto& character : info.myCharacters) {
        for (const auto& adventure : character->adventures) {
            const AdventureCsvData* row = AdventureCsvData::dict.Find(adventure->uniqueId);
            if (!row || !IsRewardAdventure(*row) || row->rewardIncreaseType1 != TOLReward::IncreaseType::pow ||
                adventure->state == AdventureState::Lock)
                continue;
            while (adventure->level < row->maxUpgrade && AdventureUpgradePrice(*row, adventure->level, stats) <= budget)
                ++adventure->level;
        }
    }
}

void Grow(Call& call, const Preset& preset) {
    using enum TOLReward::Type;
    UserInfo& info = call.Info();
    // Set before the rest, because the adventure budget and the gold and ingot packs below are
    // worked out from the cleared stage.
    info.clearedStageNum = info.currentStageNum = preset.stage;
    info.clearedDungeonNum = preset.dungeon;
    // One entry for each cleared dungeon: five for "advanced", none for "stage20".
    info.dungeonClearInfos.assign(preset.dungeon, {.clearedIdx = 0});
    for (const std::string& id : CharactersDue(info, preset.stage)) AddCharacter(info, id);
    for (const auto& character : info.myCharacters)
        TrainCharacter(*character, call.dice, preset.level, preset.grade, preset.itemGrade);
    Collect(info, preset.collected);
    RaiseAdventures(info, preset.winsPerAdventureLevel);
    // Must follow RaiseAdventures, which skips locked adventures by the very state that this
    // overwrites.
    StartRunning(info, preset.running, call.now);

    // Ten spare items two levels below the characters, so level 58 for "advanced", with grade and
    // slot each wrapping round at its own length.
    for (int index = 0; index < 10; ++index) {
        info.items.push_back(
            MakeItem(call.dice, preset.level - 2, index % GameConst::ItemGradeLength, index % ItemInfo::kSlotCount));
    }

    // Prices in gold and ingots outgrow the stages' pay, so wealth counts twice for those.
    const TOLReward purse[] = {{gold_pack, preset.wealth},
                               {ingot_pack, preset.wealth},
                               {dia, 2000},
                               {stone, 100},
                               {highStone, 20},
                               {artifactFragment, 2000},
                               {runeCoin, preset.dungeon * 200.0},
                               {itemShopTicket, 10},
                               {resetTicket, 0.05},
                               {petLottoTicket, 1},
                               {petSelectTicket, 1}};
    // Wealth of 100 turns 2000 dia into 200000 and, counted twice, one gold pack into 10000. The
    // reset ticket's 0.05 becomes 5 there, but at wealth 1 it is cut down to none, because Grant
    // drops the fraction of a count.
    for (const TOLReward& share : purse) Grant(call, {share.type, share.amount * preset.wealth});
    // Replaces the newcomer's shelf, and comes last so that the stock is rolled for the grown
    // account.
    info.shopItems = RollShopStock(call.dice, info);
}

}  // namespace

void CreateAccount(Call& call) {
    // Has to come first: Player() and Info() lead to the new account only after this.
    call.SetPlayer(call.accounts.Create());
    Account& account = call.Player();
    account.lastSeen = call.now;
    account.settledDay = call.now.Date();
    // Marks the current PVP day as settled. SettleDefences takes a lower key to mean that a day is
    // still to be closed, and this account has none behind it.
    account.settledPvpNum = PvpDayKey(call.now);

    UserInfo& info = account.userInfo;
    info.loginKey = NewSecret();
    IssueAuthKey(call);
    // Starts at the account's own index and counts up until a name is free: account 7 tries 등불지기7,
    // then 등불지기8.
    for (int number = info.userIdx;; ++number) {
        info.userNickName = fmt::format("등불지기{}", number);
        if (call.accounts.Claim("nickname", info.userNickName, info.userIdx)) break;
    }
    info.attendanceDay = 1;
    info.currentStageNum = 1;
    info.pvpPoint = kStartingPvpPoints;
    info.battleTicket = GameConst::MaxBattleTicket;
    info.refillBattleTime = call.now;
    RefillDaily(info);
    for (const std::string& id : CharactersDue(info, 1)) AddCharacter(info, id);

    // The tutorial buys the first item on the shelf with what the first stage pays.
    info.shopItems = RollShopStock(call.dice, info);
    // Overwrites the first rolled item, so the stock must not be empty. Level 1 and grade 0 make a
    // sword without primary options.
    info.shopItems.front() = MakeItem(call.dice, 1, 0, kSwordSlot);
    SendMail(account, call.now, "환영합니다!", "등불의 행진에 오신 것을 환영합니다. 작은 선물을 받아 주세요.",
             {{RewardType::dia, 300}, {RewardType::itemShopTicket, 10}});
}

void CreatePreparedAccount(Call& call, std::string_view preset) {
    CreateAccount(call);
    // This name has no row among the presets, so it must return before the search, which throws
    // for unknown names.
    if (preset == "new") return;
    const auto* found = std::ranges::find(kPresets, preset, &Preset::name);
    if (found == std::end(kPresets)) throw Error("there is no prepared account \"{}\"", preset);
    Grow(call, *found);
}

}  // namespace lantern::standin
