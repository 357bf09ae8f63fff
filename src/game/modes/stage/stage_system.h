#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/scene/routine.h"
#include "game/character/rules/stat_types.h"
#include "game/modes/battle_mode.h"
#include "game/modes/rules/stage_info.h"

namespace lantern {

class Button;
class Effect;
class StageVictoryInfo;
class Text;
struct CharacterInfo;

/// The endless stage loop: it asks the server to start a stage, lets the line-up fight, reports the result and
/// starts again, on the same stage after a victory and one lower after a defeat. It idles while a dungeon or a PVP
/// battle holds the field. It also keeps the game speed and the characters' home positions.
class StageSystem : public BattleMode {
public:
    enum class StageState { Ready, WaitForServer, Going, PreEnd, End };

    static constexpr float defaultPreEndTime = 1.5F;

    static inline Ref<StageSystem> instance;

    Ref<Effect> effectLevelUpPref;
    Ref<Text> textStage;
    Ref<GameObject> nextStageInfo;
    Ref<StageVictoryInfo> stageVictoryInfo;
    Ref<StageVictoryInfo> stageDefeatInfo;
    /// Its parent is the notice's panel.
    Ref<Text> stageNewHero;
    Ref<GameObject> stageDefeatAlert;
    Ref<GameObject> stageDefeatInfoAdFree;
    Ref<GameObject> stageDefeatInfoAd;
    Ref<Button> buttonSpeedUp;
    Ref<Text> textSpeedUp;
    FIELDS(StageSystem, BattleMode, effectLevelUpPref, textStage, nextStageInfo, stageVictoryInfo, stageDefeatInfo,
           stageNewHero, stageDefeatAlert, stageDefeatInfoAdFree, stageDefeatInfoAd, buttonSpeedUp, textSpeedUp)

    /// It stays as it was while another mode holds the field.
    StageState stageState = StageState::Ready;
    /// The line-up that is on the field, whichever mode put it there.
    int teamType = kStageTeam;
    float gameTimeScale = 1;
    /// 1 while the player has the raised speed switched on.
    int prefabSpeed = 0;

    /// Both teams stand on the field.
    Event<const Shared<StageInfo>&> eventStartStage;
    Event<> eventChangeStage;
    /// The reply to a victory has been applied.
    Event<> eventClearStage;

    // The loop: stage_system.cpp.
    const Shared<StageInfo>& currentStageInfo() const { return currentStageInfo_; }
    void SetCurrentStageInfo(const Shared<StageInfo>& stageInfo);
    /// The first request for a level restarts the shared random sequence from that level.
    const std::vector<Shared<StageInfo>>& GetStageInfos(int level);
    /// None for a stage that did not come from `GetStageInfos`.
    Shared<StageInfo> GetNextStageInfo(const Shared<StageInfo>& stageInfo);
    /// The position of her template.
    Vec3 GetCharacterInitPosition(const std::string& uniqueId);
    void StartStage();
    /// Makes that level's stage the current one and starts it.
    void StartLevel(int level);
    void EndStage(const StageInfo& stageInfo, int stageResult, float preEndTime);
    /// Clears the field and the stage's title for another mode, which calls `StartStage` when it is done.
    void YieldField();

    // What the end of a stage pays and shows: stage_results.cpp.
    /// Gives the reply's "exp" to every owned character but `newCharacter`, and shows it on those in the field.
    void ShowExp(const Json& response, const CharacterInfo* newCharacter = nullptr) const;

    // The game speed: stage_speed.cpp.
    void RefreshGameTimeScale();
    float GetTimeScale() const;
    void OnClickSpeedUp();

private:
    void Awake() override;
    void Update() override;
    void OnDieTeam0() override { CountDeath(0, kDefeat); }
    void OnDieTeam1() override { CountDeath(1, kVictory); }
    void CountDeath(int team, int resultOfWipeOut);
    void SetUpStage(const Json& reply);
    void ShowTitle(bool shown) const;

    void ReportEnd(int stageLevel, float preEndTime);
    void ShowVictory(const Json& reply);
    Routine ShowAd(bool show);
    Routine DisableNewHero(float time);

    void InitSpeed();
    void OnChangeUserStat(UserStat userStat, double value);

    std::map<int, std::vector<Shared<StageInfo>>> stageInfos_;
    Shared<StageInfo> currentStageInfo_;
    std::map<std::string, Vec3> battleCharacterPositions_;
};

}  // namespace lantern
