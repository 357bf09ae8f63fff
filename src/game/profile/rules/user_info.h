#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "game/character/rules/artifact_info.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/pet_info.h"
#include "game/profile/rules/tol_notice.h"

namespace lantern {

/// One membership of a character in a line-up.
struct TeamInfo {
    static constexpr int kTeamCount = 4;

    /// 0 is the stage line-up, 1 PVP and 3 the dungeons'.
    int teamType = 0;
    std::int64_t characterIdx = 0;
    RECORD(TeamInfo, teamType, characterIdx)
};

struct StageClearInfo {
    int clearedIdx = -1;
    RECORD(StageClearInfo, clearedIdx)
};

struct DungeonClearInfo {
    int clearedIdx = -1;
    RECORD(DungeonClearInfo, clearedIdx)
};

/// The player's account as the server sends it. A field's name is its key in the login reply and, for the
/// numbers, texts and dates, in the patches that any reply may carry.
struct UserInfo {
    int userIdx = 0;
    std::string userId;
    double gold = 0;
    /// Gold gained or spent on the device that the server has not confirmed yet.
    double goldForSync = 0;
    int dia = 0;
    int stone;
    int highStone = 0;
    double ingot = 0;
    double ingotForSync = 0;
    std::string httpToken;
    /// Above 0 for staff, who may moderate the chat.
    int devGrade = 0;
    int itemShopTicket = 0;
    int battleTicket = 0;
    double artifactFragment = 0;
    double runeCoin = 0;
    int pvpPoint = 0;
    int pvpLeague = 0;
    /// Soul-stone charges bought today.
    int stoneChargeCount = 0;
    /// Continuous PVP runs left today.
    int conPvpCount = 0;
    std::string email;
    int emailAuthState = 0;
    /// Logs this device in.
    std::string loginKey;
    /// Moves the account to another device.
    std::string authKey;
    std::string userNickName;
    int nickChangeCount = 0;
    DateTime lastRewardAdTime;
    /// The time from which the next PVP ticket is counted.
    DateTime refillBattleTime;
    std::vector<Shared<ItemInfo>> items;
    OrderedMap<std::string, Shared<ArtifactInfo>> artifacts;
    std::vector<Shared<ItemInfo>> shopItems;
    std::vector<StageClearInfo> stageClearInfos;
    std::vector<DungeonClearInfo> dungeonClearInfos;
    std::vector<Shared<CharacterInfo>> myCharacters;
    std::vector<TeamInfo> myTeams;
    std::vector<Shared<PetInfo>> myPets;
    std::optional<TOLNotice> notice;
    int resetTicket = 0;
    int defenseTicket = 0;
    int petLottoTicket = 0;
    int petSelectTicket = 0;
    int clearedDungeonNum = 0;
    int dungeonTicket = 0;
    /// Dungeon victories that still earn the boosted reward.
    int dungeonBonus = 0;
    int clearedStageNum = 0;
    int currentStageNum = 0;
    /// How often each product was ever bought.
    OrderedMap<std::string, int> purchasedProducts;
    int totalPurchasedCash = 0;
    /// The counters behind purchase limits and boosts; see purchase_rules.h.
    OrderedMap<std::string, int> periodProducts;
    int chatBlock = 0;
    int attendanceDay = 0;
    /// Flat additions to every owned character, by `AttributeType`.
    std::vector<double> statAllAdd = std::vector<double>(kAttributeCount);
    RECORD(UserInfo, userIdx, userId, gold, goldForSync, dia, stone, highStone, ingot, ingotForSync, httpToken,
           devGrade, itemShopTicket, battleTicket, artifactFragment, runeCoin, pvpPoint, pvpLeague, stoneChargeCount,
           conPvpCount, email, emailAuthState, loginKey, authKey, userNickName, nickChangeCount, lastRewardAdTime,
           refillBattleTime, items, artifacts, shopItems, stageClearInfos, dungeonClearInfos, myCharacters, myTeams,
           myPets, notice, resetTicket, defenseTicket, petLottoTicket, petSelectTicket, clearedDungeonNum,
           dungeonTicket, dungeonBonus, clearedStageNum, currentStageNum, purchasedProducts, totalPurchasedCash,
           periodProducts, chatBlock, attendanceDay, statAllAdd)

    /// The attribute and its new total.
    Event<AttributeType, double> EventChangeStatAllAdd;

    UserInfo();

    /// The amounts to show and to check prices against, with what is not confirmed yet.
    double GetGold() const { return gold + goldForSync; }
    double GetIngot() const { return ingot + ingotForSync; }

    void AddMyCharacter(Shared<CharacterInfo> characterInfo);
    void AddStatAllAdd(AttributeType attributeType, double value);
    /// Enters the newest character in every line-up if the roster is still small enough for that.
    bool EnlistNewestCharacter();
};

}  // namespace lantern
