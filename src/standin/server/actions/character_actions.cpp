// Buying, growing and lining up characters.

#include <set>

#include "game/character/rules/growth_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "standin/server/action.h"
#include "standin/server/characters.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

constexpr int kEvolutionStage = 6;

void RequireEvolutionOpen(const UserInfo& info) {
    Require(info.clearedStageNum >= kEvolutionStage, "스테이지 6에서 승리해야 진화가 가능합니다.");
}

// Every stat but `breakthrough6` stays zero, so that is the only one of the player's stats that
// can affect the limit. Upgrading stops at this value and evolving requires it, so both must use
// the same method.
int MaxUpgrade(const UserInfo& info, const CharacterInfo& character) {
    UserStats stats{};
    stats[UserStat::breakthrough6] = UserStatOf(info, UserStat::breakthrough6);
    return UpgradeLimit(character.grade, stats);
}

void BuyCharacter(Call& call) {
    const CharacterCsvData& row = call.request.Lookup("uniqueId", CharacterCsvData::dict);
    const int price = CharacterBuyPrice(row, call.Info().clearedStageNum);
    // A negative price marks a character that cannot be bought at this point, which is why it is
    // checked before anything is given or spent.
    Require(!row.isMonster && row.stoneType != 0 && price >= 0, "보석으로 획득할 수 없는 소녀입니다.");
    GiveCharacter(call, row.uniqueId);
    Spend(call.Info(), RewardType::dia, price);
}

void UpgradeCharacter(Call& call) {
    UserInfo& info = call.Info();
    CharacterInfo& character = call.Character();
    RequireEvolutionOpen(info);
    Require(character.upgrade < MaxUpgrade(info, character), "더 이상 영혼강화할 수 없습니다.");
    // The split takes into account the stone type and the normal stones the player has. The two
    // parts are then spent as separate currencies.
    const StoneSplit price = SplitStonePrice(CharacterUpgradePrice(character),
                                             CharacterCsvData::dict.At(character.uniqueId).stoneType, info.stone);
    Spend(info, RewardType::stone, price.normal);
    Spend(info, RewardType::highStone, price.high);
    ++character.upgrade;
}

void EvolveCharacter(Call& call) {
    CharacterInfo& character = call.Character();
    RequireEvolutionOpen(call.Info());
    Require(character.grade < GameConst::CharacterMaxGrade, "더 이상 진화할 수 없습니다.");
    // Not an equality test, so a character above its present limit can evolve as well.
    Require(character.upgrade >= MaxUpgrade(call.Info(), character), "영혼강화를 더 올려야 합니다.");
    // Priced before the upgrade count and grade change, since the price is taken from the
    // character as it stands.
    Spend(call.Info(), RewardType::dia, CharacterEvolvePrice(character));
    character.upgrade = 0;
    ++character.grade;
}

void ResetCharacter(Call& call) {
    CharacterInfo& character = call.Character();
    const CharacterCsvData& row = CharacterCsvData::dict.At(character.uniqueId);
    // Must be computed before the reset below, because it adds up what the current upgrade and
    // grade have cost since the opening grade.
    const int refund = TotalUpgradePrice(character, row.openGrade);
    RequireEvolutionOpen(call.Info());
    Require(refund > 0, "더 이상 초기화할 수 없는 소녀입니다.");
    Spend(call.Info(), RewardType::resetTicket, 1);
    // The refund is in one currency, chosen by the stone type, even if the upgrades were paid for
    // with both kinds.
    Grant(call, {row.stoneType != 0 ? RewardType::highStone : RewardType::stone, static_cast<double>(refund)});
    character.upgrade = 0;
    character.grade = row.openGrade;
}

void GetSoulStone(Call& call) {
    UserInfo& info = call.Info();
    RequireEvolutionOpen(info);
    Require(info.stoneChargeCount < GameConst::MaxSoulStoneChargeCount, "오늘은 더 이상 영혼석을 획득할 수 없습니다.");
    // The count before this charge is the index into both the fees and the amounts: the first
    // charge of a count at 0 uses entry 0 of each. Both tables need an entry for every count below
    // the maximum.
    Spend(info, RewardType::dia, GameConst::SoulStoneChargeFees.at(info.stoneChargeCount));
    Grant(call, {RewardType::stone, static_cast<double>(GameConst::SoulStoneCharges.at(info.stoneChargeCount))});
    ++info.stoneChargeCount;
    call.Withhold("stoneChargeCount");
}

void SetTeam(Call& call) {
    UserInfo& info = call.Info();
    // Strictly more than a full team, so owning exactly five characters is not enough.
    Require(std::ssize(info.myCharacters) > GameConst::TeamCharacterCount, "소녀가 6명 이상이어야 편성할 수 있습니다.");
    const int type = call.request.Int("teamType", 0, TeamInfo::kTeamCount - 1);
    // Removes the previous members of this team only; the other team types keep theirs.
    std::erase_if(info.myTeams, [&](const TeamInfo& member) { return member.teamType == type; });

    // Starts with every character the player owns and loses each one that is placed.
    std::set<std::int64_t> benched;
    for (const auto& character : info.myCharacters) benched.insert(character->characterIdx);
    for (int slot = 1; slot <= GameConst::TeamCharacterCount; ++slot) {
        const std::int64_t id = call.request.Int64(fmt::format("characterIdx{}", slot));
        // One check refuses both a character the player does not own and one chosen twice: if
        // slots 1 and 2 both name 7, the second erase finds nothing and returns 0.
        Require(benched.erase(id) == 1, "보유한 소녀 다섯 명을 골라야 합니다.");
        info.myTeams.push_back({.teamType = type, .characterIdx = id});
    }
}

const Action kActions[] = {{"/buyCharacter", BuyCharacter},       {"/upgradeCharacter", UpgradeCharacter},
                           {"/evolveCharacter", EvolveCharacter}, {"/resetCharacter", ResetCharacter},
                           {"/getSoulStone", GetSoulStone},       {"/setTeam", SetTeam}};

}  // namespace
}  // namespace lantern::standin
