#include "standin/server/bots.h"

#include <algorithm>
#include <cmath>

#include "game/character/rules/account_stats.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/rules/stat_sheet.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/list_extensions.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "standin/server/characters.h"

namespace lantern::standin {
namespace {

constexpr int kPvpTeam = 1;
/// Bots also field girls whom the player will meet within this many stages.
constexpr int kStagesAhead = 10;
/// How far a bot's level may stray from her counterpart's to reach her power.
constexpr int kLevelReach = 12;
/// A card takes an index below 1 for empty, so the rivals' negative ones are folded over this.
constexpr int kBotIdxBase = 1'000'000'000;

template <class T>
T Draw(Dice& dice, std::vector<T>& pool) {
    const auto drawn = pool.begin() + dice.Between(0, static_cast<int>(pool.size()) - 1);
    T value = std::move(*drawn);
    pool.erase(drawn);
    return value;
}

Shared<BattleCharacterInfo> Build(const BotGirl& girl) {
    Dice dice(girl.seed);
    const auto character = MakeCharacter(girl.uniqueId);
    TrainCharacter(*character, dice, girl.level, girl.grade, girl.itemGrade);
    character->upgrade = girl.upgrade;
    for (const auto& rune : character->runes) rune->level = girl.runeLevel;
    for (const auto& adventure : character->adventures) {
        if (adventure->state == AdventureState::Lock) continue;
        adventure->level = std::min(girl.adventureLevel, AdventureCsvData::dict.At(adventure->uniqueId).maxUpgrade);
    }
    auto record = MakeShared<BattleCharacterInfo>();
    static_cast<CharacterBuild&>(*record) = character->Build();
    return record;
}

/// A girl who has come as far as `model` in every way of growing.
BotGirl Resembling(const CharacterInfo& model, std::string uniqueId, int seed) {
    BotGirl girl{std::move(uniqueId), model.level, model.grade, model.upgrade};
    girl.seed = seed;
    for (const auto& item : model.equippedItems) girl.itemGrade = std::max(girl.itemGrade, item ? item->grade : 0);
    for (const auto& rune : model.runes) girl.runeLevel += rune->level;
    girl.runeLevel /= GameConst::RuneMaxCount;
    // Only the adventures that raise a bonus make her stronger; those run for a reward are levelled for their pay.
    for (const auto& adventure : model.adventures) {
        const AdventureCsvData* row = AdventureCsvData::dict.Find(adventure->uniqueId);
        if (row && !IsRewardAdventure(*row)) girl.adventureLevel = std::max(girl.adventureLevel, adventure->level);
    }
    return girl;
}

/// Moves her to the level at which her power comes closest to `power`.
void FitLevel(BotGirl& girl, double power, std::span<const double> statAllAdd, const UserStats& stats) {
    const auto miss = [&](int level) {
        BotGirl tried = girl;
        tried.level = level;
        return std::log(CharacterPower(*Build(tried), statAllAdd, stats) / power);
    };
    int low = std::max(1, girl.level - kLevelReach);
    int high = std::min(girl.level + kLevelReach, static_cast<int>(LevelCsvData::dict.size()) - 1);
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (miss(middle) < 0 ? low : high) = middle;
    }
    girl.level = std::abs(miss(low)) < std::abs(miss(high)) ? low : high;
}

std::vector<Shared<PetInfo>> Records(const std::vector<PetInfo>& pets) {
    std::vector<Shared<PetInfo>> records;
    for (const PetInfo& pet : pets) records.push_back(MakeShared<PetInfo>(pet));
    return records;
}

std::vector<double> FlatBonuses(const std::vector<Shared<PetInfo>>& pets) {
    std::vector<double> statAllAdd(kAttributeCount);
    AddPetFlatBonuses(pets, statAllAdd);
    return statAllAdd;
}

}  // namespace

Bot MakeBot(const UserInfo& player, const Rival& rival, double strength) {
    // A generated player's own luck, so that it fields the same girls whenever it is met.
    Dice dice(kBotIdxBase - rival.userIdx);
    Bot bot{.rivalIdx = rival.userIdx};
    std::vector<std::string> petIds;
    for (const auto& [id, row] : PetCsvData::dict) petIds.push_back(id);
    for (const auto& pet : player.myPets) {
        bot.pets.emplace_back(Draw(dice, petIds), 0);
        bot.pets.back().upgrade = pet->upgrade;
    }

    std::vector<const CharacterInfo*> models;
    for (const TeamInfo& member : player.myTeams) {
        if (member.teamType != kPvpTeam) continue;
        const auto model = std::ranges::find(player.myCharacters, member.characterIdx, &CharacterInfo::characterIdx);
        if (model != player.myCharacters.end()) models.push_back(model->get());
    }
    // The girls that either side has come far enough to meet, those whom the player does not field first.
    const int reach = std::max(rival.clearedStageNum, player.clearedStageNum) + kStagesAhead;
    std::vector<std::string> girlIds;
    for (const auto& [id, row] : CharacterCsvData::dict) {
        if (!row.isMonster && (row.openLevel <= reach || OwnsCharacter(player, id))) girlIds.push_back(id);
    }
    ListExtensions::Shuffle(girlIds, dice);
    std::ranges::stable_partition(girlIds, [&](const std::string& id) {
        return std::ranges::none_of(models, [&](const CharacterInfo* model) { return model->uniqueId == id; });
    });

    // The client computes both sides' gear with the player's account stats.
    const UserStats stats = AccountStats(player);
    const auto playerBonuses = FlatBonuses(player.myPets);
    const auto botBonuses = FlatBonuses(Records(bot.pets));
    for (std::size_t slot = 0; slot < models.size() && slot < girlIds.size(); ++slot) {
        BotGirl girl = Resembling(*models[slot], girlIds[slot], dice.Between(1, 1'000'000));
        FitLevel(girl, CharacterPower(*models[slot], playerBonuses, stats) * strength, botBonuses, stats);
        bot.girls.push_back(std::move(girl));
    }
    return bot;
}

BattleUserInfo AsOpponent(const Bot& bot, const Standings::Place& place) {
    BattleUserInfo opponent{.userNickName = place.rival.userNickName,
                            .userIdx = kBotIdxBase - bot.rivalIdx,
                            .pvpPoint = place.rival.pvpPoint,
                            .rank = place.rank,
                            .myPets = Records(bot.pets)};
    for (const BotGirl& girl : bot.girls) opponent.teamCharacters.push_back(Build(girl));
    return opponent;
}

}  // namespace lantern::standin
