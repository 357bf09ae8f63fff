// What the end of a stage reports, pays and shows.

#include "engine/core/record_json.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/modes/rules/stage_rewards.h"
#include "game/modes/stage/stage_system.h"
#include "game/modes/stage/stage_victory_info.h"
#include "game/profile/server_action.h"
#include "game/profile/services/games_service_manager.h"
#include "game/profile/services/interstitial_manager.h"
#include "game/profile/user.h"
#include "platform/platform.h"
#include "platform/services/analytics.h"
#include "platform/services/sign_in.h"

namespace lantern {
namespace {

/// A defeat above this stage is followed by an advert.
constexpr int kDefeatAdStage = 15;
constexpr float kNewHeroSeconds = 3;
constexpr int kAnalyticsStage = 40;
/// In the order of the settings' achievement ids.
constexpr std::array kMilestones{10, 20, 30, 40, 50, 100, 200, 500, 1000};

// Runs after a victory whose reply brings a cleared count. The analytics event comes before the
// login check, so it does not depend on being signed in.
void ReportProgress(int clearedStageNum) {
    if (clearedStageNum == kAnalyticsStage) LogAnalyticsEvent("Clear40");
    if (!GamesServiceManager::instance->bLogin) return;

    Platform& platform = Platform::Current();
    platform.signIn->ReportScore(platform.settings.services.leaderboardId, clearedStageNum);
    // The milestones must stay in ascending order, since the loop stops at the first one above the
    // count: 45 covers 10, 20, 30 and 40. It starts from the first each time, so those passed
    // while signed out are caught up later.
    for (std::size_t index = 0; index < kMilestones.size() && kMilestones[index] <= clearedStageNum; ++index) {
        const std::string& id = platform.settings.services.achievementIds.at(index);
        // A preference stored under the achievement's id marks it as reported, so that later
        // victories skip it.
        if (platform.preferences.GetInt(id) != 0) continue;
        platform.signIn->ReportProgress(id, 100);
        platform.preferences.SetInt(id, 1);
    }
}

// A reply without "addValues" counts as an empty object, so the panel is started all the same.
void ShowPay(StageVictoryInfo& panel, const Json& reply) {
    const Json* paid = reply.Find("addValues");
    const Json addValues = paid ? *paid : Json::Object();
    panel.StartInfo(JSONObjectExtension::GetFieldNumber(addValues, "gold"),
                    JSONObjectExtension::GetFieldNumber(addValues, "ingot"));
}

}  // namespace

// Expects `result` to be set already, as EndStage does. The defeat alert appears at once, before
// the server answers; the amounts wait for the reply.
void StageSystem::ReportEnd(int stageLevel, float preEndTime) {
    const bool won = result == kVictory;
    // Stage 15 still ends without an advert, and 16 is the first that has one.
    const bool advertFollows = stageLevel > kDefeatAdStage;
    if (!won) {
        stageDefeatAlert->SetActive(true);
        stageDefeatInfoAdFree->SetActive(!advertFollows);
        stageDefeatInfoAd->SetActive(advertFollows);
    }
    // The loop goes on whatever becomes of the reply: one that cannot be applied must not stop it for good.
    const auto goOn = [=, this] { remainEndTime = preEndTime; };
    // Only a defeat has raised the alert, so only then is there something to take down. With
    // false, ShowAd removes it and shows no advert.
    const auto dropBanner = [=, this] {
        if (!won) StartRoutine(ShowAd(false));
    };
    ServerAction("/endStage", "스테이지 종료")
        .OnReply([=](const Json&) { goOn(); })
        .OnRefused([=](const Json&) { dropBanner(); })
        .OnFailed([=] {
            goOn();
            dropBanner();
        })
        .Send(this, Json::Object({{"result", result}, {"currentStageNum", stageLevel}}), [=, this](const Json& reply) {
            // A defeat can pay gold, ingots and experience too, so it goes through the same two
            // helpers.
            if (won) return ShowVictory(reply);
            ShowPay(*stageDefeatInfo, reply);
            ShowExp(reply);
            StartRoutine(ShowAd(advertFollows));
        });
}

void StageSystem::ShowVictory(const Json& reply) {
    User& user = *User::instance;
    // The panel tells a first clear by the count as it stood before this victory.
    ShowPay(*stageVictoryInfo, reply);

    std::optional<CharacterInfo> newCharacter;
    if (const Json* record = reply.Find("newCharacter")) {
        newCharacter = FromJson<CharacterInfo>(*record);
        stageNewHero->Owner().Parent()->SetActive(true);
        stageNewHero->text =
            fmt::format("새로운 소녀를 획득하였습니다. [{}]", CharacterCsvData::dict.At(newCharacter->uniqueId).name);
        StartRoutine(DisableNewHero(kNewHeroSeconds));
    }
    // The pointer refers to the local optional above and is valid only during this call.
    ShowExp(reply, newCharacter ? &*newCharacter : nullptr);

    // Without this field the stored count stays as it was, and no progress is reported.
    if (reply.Has("clearedStageNum")) {
        user.userInfo->clearedStageNum = JSONObjectExtension::GetFieldInt(reply, "clearedStageNum");
        ReportProgress(user.userInfo->clearedStageNum);
    }
    // Takes one victory off the gold, experience and ingot counters alike. A defeat never gets
    // here, so it uses up no boost.
    for (const TOLReward::Type type : kBoostedRewards) user.AddStageRewardUpCount(RewardUpCounter(type), -1);
    // Raised last, because listeners such as the stage buttons and the boost buttons read the
    // cleared count and the counters changed above.
    eventClearStage.Raise();
}

void StageSystem::ShowExp(const Json& response, const CharacterInfo* newCharacter) const {
    if (!response.Has("exp")) return;
    const double exp = JSONObjectExtension::GetFieldNumber(response, "exp");
    for (const auto& [id, attr] : User::instance->myAttrs) {
        if (attr->myCharacterIdx < 0 || attr->characterInfo()->grade == 0) continue;
        // The character that this victory brought is left out of the experience it pays.
        if (newCharacter && attr->characterInfo()->characterIdx == newCharacter->characterIdx) continue;

        // Experience is added before the check for an active object, so a hidden character still
        // gains it and only misses the texts and the effect.
        const int levels = attr->AddExp(exp);
        const GameObject& object = attr->Owner();
        if (!object.ActiveSelf()) continue;
        if (const auto text = TextMeshValue::SpawnOver(TextMeshValue::Type::ExpUp, object)) text->SetExp(exp);
        // Several levels at once give one effect and one text: three levels show as +3.
        if (levels < 1) continue;
        PoolObject<Effect>::Spawn(effectLevelUpPref, object.Position(), effectLevelUpPref->Owner().Rotation());
        if (const auto text = TextMeshValue::SpawnOver(TextMeshValue::Type::LevelUp, object))
            text->SetString(fmt::format("레벨업 +{}", levels));
    }
}

// The alert goes first in both cases, so that it is gone by the time the advert is asked for.
Routine StageSystem::ShowAd(bool show) {
    co_await Wait::Seconds(show ? kAdvertDelay : 1.25);
    stageDefeatAlert->SetActive(false);
    if (show) InterstitialManager::instance->ShowAd();
}

Routine StageSystem::DisableNewHero(float time) {
    co_await Wait::Seconds(time);
    stageNewHero->Owner().Parent()->SetActive(false);
}

}  // namespace lantern
