/*
 * Estimates reward amounts from the user's stats and the stage table. Each kind of reward has its
 * account factor, which may contain a running boost. First-clear gold and dungeon amounts must not
 * profit from that boost, so they go through a helper that divides it out again.
 */
#include "game/modes/reward_previews.h"

#include <algorithm>

#include "game/modes/rules/dungeon_info.h"
#include "game/modes/rules/stage_rewards.h"
#include "game/modes/stage/stage_system.h"
#include "game/modes/text_reward.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

using Type = TOLReward::Type;

// If `kRewardUpFactor` were 2, a boosted factor of 3 would come back as 1.5; without a boost it
// stays 3.
double UnboostedMultiplier(Type type) {
    const bool boosted = User::instance->GetPeriodProduct(RewardUpCounter(type)) >= 1;
    return StageRewardMultiplier(type) / (boosted ? kRewardUpFactor : 1);
}

}  // namespace

double StageRewardMultiplier(Type type) {
    const User& user = *User::instance;
    switch (type) {
        case Type::gold: return user.GetUserStat(UserStat::stageGoldUp);
        case Type::exp: return user.GetUserStat(UserStat::stageExpUp);
        case Type::ingot: return user.GetUserStat(UserStat::stageIngotUp);
        case Type::stone:
        case Type::highStone: return user.GetUserStat(UserStat::stageStoneUp);
        case Type::artifactFragment: return user.GetUserStat(UserStat::stageArtifactFragmentUp);
        default: return 1;
    }
}

bool IsFirstClear(const StageInfo& stage) {
    // With 10 stages cleared, stage 11 is a first clear and stage 10 is not.
    return User::instance->userInfo->clearedStageNum < stage.stageLevel;
}

void ShowFirstClearRewards(const std::vector<Ref<TextReward>>& row, const StageInfo& stage) {
    // In a row of five this is index 2. The row needs at least three texts: with fewer the
    // unsigned subtraction wraps round, and `at` throws.
    const std::size_t first = row.size() - 3;
    row.at(first)->SetReward(&stage.rewards.front(),
                             UnboostedMultiplier(Type::gold) * StageInfo::kFirstClearGoldFactor);
    row.at(first + 1)->SetReward(Type::dia, StageInfo::kFirstClearDia);
    row.at(first + 2)->SetReward(Type::itemShopTicket, StageInfo::kFirstClearTickets);
}

double DungeonRewardPreview(int dungeonNum, Type type) {
    if (type == Type::runeCoin) return DungeonRuneCoins(dungeonNum);
    // Dungeon 3 reads the first stage listed for level 48. Rune coins have returned above, as they
    // depend on the dungeon's number alone.
    const StageInfo& stage = *StageSystem::instance->GetStageInfos(dungeonNum + DungeonInfo::kOpenStage).front();
    return stage.AmountOf(type) * UnboostedMultiplier(type) * DungeonRewardFactor(type);
}

}  // namespace lantern
