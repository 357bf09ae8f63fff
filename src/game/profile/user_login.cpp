/*
 * Logs the player in and turns the server's reply into a running game. LoadGame sends the stored
 * account and device details, and a successful reply goes to StartGame, which builds the profile,
 * announces it to listeners, opens the gate for User::Update and starts the stage loop. That order
 * matters, since each step reads what the one before has filled in. A refusal, a failed request or
 * a failed start ends in eventStartGameFailed.
 */
#include "engine/core/record_json.h"
#include "engine/ui/markup.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/account_stats.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/rules/dungeon_info.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/device_util.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/rules/purchase_rules.h"
#include "game/profile/services/in_app_manager.h"
#include "game/profile/user.h"
#include "platform/platform.h"
#include "platform/services/analytics.h"

namespace lantern {
namespace {

constexpr float kRefusalToastSeconds = 10;
/// Long enough for the dark panel to cover the title.
constexpr double kCurtainSeconds = 0.5;

void PrepareItems(const std::vector<Shared<ItemInfo>>& items) {
    int idx = 0;
    for (const auto& item : items) {
        item->SetValues();
        // The index is the item's position in its own list, so owned items and shop items are each
        // numbered from 0.
        item->idx = idx++;
    }
}

void StartStageLoop(int stageNum) {
    StageSystem& stages = *StageSystem::instance;
    stages.RefreshGameTimeScale();
    stages.SetCurrentStageInfo(stages.GetStageInfos(stageNum).at(0));
    stages.StartStage();
}

}  // namespace

void User::LoadGame() {
    const Preferences& preferences = Platform::Current().preferences;
    // RestorePurchaseMarkers only sets marks, so those of an earlier login have to go first.
    purchasedWeeklyProducts.Clear();
    HttpNetworkManager::instance
        ->ReqInfoNewLogIn(Json::Object({{"userId", preferences.GetString(kUserIdKey)},
                                        {"loginKey", preferences.GetString(kLoginKeyKey)},
                                        {"deviceId", DeviceUtil::GetDeviceID()},
                                        {"ip", HttpNetworkManager::GetIP()},
                                        {"device", HttpNetworkManager::GetDeviceName()},
                                        {"dpi", static_cast<double>(DeviceUtil::GetDPI())}}))
        .Then(this,
              [this](const Json& reply) {
                  // A request that gets through can still be refused; the reply then carries a
                  // failReason, while connection errors arrive in Catch.
                  if (JSONObjectExtension::GetFieldBool(reply, "success")) {
                      StartRoutine(StartGame(reply));
                      return;
                  }
                  AlertUI::ShowAlert(Literal(JSONObjectExtension::GetFieldString(reply, "failReason")),
                                     kRefusalToastSeconds);
                  eventStartGameFailed.Raise();
              })
        .Catch(this, [this](const std::exception& error) {
            AlertUI::ShowAlert("로그인 에러입니다.(연결이 원활하지 않습니다.): <color=#ff0000>" +
                               Literal(error.what()) + "</color>");
            eventStartGameFailed.Raise();
        });
}

// The reply is taken by value because the routine outlives the callback that started it; a
// reference could dangle after the wait.
Routine User::StartGame(Json reply) {
    // Raised before BuildProfile, so listeners cannot count on the new profile yet.
    eventLoadSuccess.Raise();
    co_await Wait::RealSeconds(kCurtainSeconds);
    LogAnalyticsEvent("Login");

    // These steps succeed or fail as one: when Contain returns false, the failure event is raised
    // and neither the earlier purchases nor the attendance log is reached.
    const bool started = Contain("starting the game", [&] {
        BuildProfile(reply);
        AnnounceProfile();
        // From here on Update does its work, which needs the attributes, the server time and
        // userInfo set up by BuildProfile.
        loaded = true;
        for (const auto& [id, attr] : myAttrs) attr->Owner().SetActive(false);
        // The server pays for as much of this as the player was really away.
        GetOffLineReward(kMaxOffLineSeconds);
        StartStageLoop(userInfo->currentStageNum);
        eventStartGame.Raise();
    });
    if (!started) {
        eventStartGameFailed.Raise();
        co_return;
    }

    // Contained separately and its result ignored, so trouble here does not undo a game that has
    // already started.
    Contain("granting earlier purchases", [] { InAppManager::instance->ProcessReservedPending(); });
    // Unlike SettleNewDay, nothing is incremented here: the day logged is the one that came with
    // userInfo.
    if (JSONObjectExtension::GetFieldBool(reply, "isAttendance")) EventLogAttendance();
}

// Fills the user from the login reply. The order counts: userInfo comes first because the rest
// reads it, attributes exist before the line-ups look them up, and the reward-up factors go in
// last, on top of finished base stats.
void User::BuildProfile(const Json& reply) {
    pvpNum = JSONObjectExtension::GetFieldInt(reply, "pvpNum");
    userInfo = MakeShared<UserInfo>(FromJson<UserInfo>(reply.At("userInfo")));
    userInfo->clearedDungeonNum = DungeonInfo::BoundCleared(userInfo->clearedDungeonNum);

    // Assigned afresh, so factors multiplied in during an earlier login do not pile up.
    userStats = CollectionStats(*userInfo);
    AddPetFlatBonuses(userInfo->myPets, userInfo->statAllAdd);
    PrepareItems(userInfo->items);
    PrepareItems(userInfo->shopItems);
    EventChangeArtifacts.Raise();

    const Json* mailList = reply.Find("mails");
    mails = FromJson<std::vector<Shared<MailInfo>>>(mailList ? *mailList : Json());
    SetServerTime(reply.At("serverTime"));
    // Writes back the same time, but also derives the end of the ad block, which
    // GetRemainRewardAdTime needs.
    SetLastRewardAdTime(userInfo->lastRewardAdTime);

    if (JSONObjectExtension::GetFieldBool(reply, "first")) KeepAccount(userInfo->userId, userInfo->loginKey);

    const int characterCount = static_cast<int>(userInfo->myCharacters.size());
    for (int idx = 0; idx < characterCount; ++idx) InitAttr(idx);
    BuildLineUps();
    RestorePurchaseMarkers();
}

void User::BuildLineUps() {
    // Emptied first because the loop appends; a second login would otherwise list members twice.
    myTeamAttrs = {};
    for (const TeamInfo& member : userInfo->myTeams) {
        // teamType indexes myTeamAttrs directly, so values outside 0 to kTeamCount - 1 are
        // skipped.
        if (member.teamType < 0 || member.teamType >= TeamInfo::kTeamCount) continue;
        if (const auto attr = GetAttrByCharacterIdx(member.characterIdx)) myTeamAttrs[member.teamType].push_back(attr);
    }
}

// Entries of periodProducts mean different things by key. For a shop product with a weekly limit
// the value is the weekday to mark, so 3 marks day 3. For a reward-up key it is a counter, and any
// value from 1 up applies the factor once, so 1 and 5 have the same effect.
void User::RestorePurchaseMarkers() {
    for (const auto& [key, value] : userInfo->periodProducts) {
        if (const ShopCsvData* product = ShopCsvData::dict.Find(key)) {
            if (!product->weeklyLimit.empty()) purchasedWeeklyProducts[value] = true;
        } else if (const auto stat = RewardUpStat(key); stat && value >= 1) {
            userStats[*stat] *= kRewardUpFactor;
            CallEventChangeUserStat(*stat);
        }
    }
}

void User::AnnounceProfile() {
    EventChangeGold.Raise(userInfo->GetGold());
    // Adding 0 leaves the balance alone; dia and stone go through their Add methods here instead
    // of a direct event.
    AddDia(0);
    AddStone(0);
    EventChangeIngot.Raise(userInfo->GetIngot());
    EventChangeArtifactFragment.Raise(userInfo->artifactFragment);
    EventChangeRuneCoin.Raise(userInfo->runeCoin);
    EventChangeItemShopTicket.Raise(userInfo->itemShopTicket);
    EventChangeStoneChargeCount.Raise(userInfo->stoneChargeCount);
    EventChangeConPvpCount.Raise(userInfo->conPvpCount);
    EventChangeDungeonTicket.Raise(userInfo->dungeonTicket);
    EventChangeDungeonBonus.Raise(userInfo->dungeonBonus);
    EventChangeBattleTicket.Raise(userInfo->battleTicket);
    eventChangeMails.Raise();
    eventChangeItemShopItems.Raise();
    if (userInfo->notice) eventNotice.Raise(userInfo->notice);
    for (const char* name : UserInfoIntKeys) {
        const FieldInfo* field = TypeOf<UserInfo>().FindField(name);
        // Each name must be an int field known to UserInfo's type description, as the pointer is
        // used unchecked and its memory is read as an int.
        EventUpdateUserInfoInt.Raise(name, *static_cast<const int*>(field->In(userInfo.get())));
    }
}

}  // namespace lantern
