#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/scene/routine.h"
#include "game/modes/battle_mode.h"
#include "game/modes/rules/dungeon_info.h"

namespace lantern {

class Button;
class PopupConfirm;
class Text;

/// Runs the two kinds of dungeon. In a normal one the line-up marches to the right through six waves and the result
/// goes to the server; in a defence dungeon it stands still against up to fifty, and the result screen claims the
/// reward. Neither asks the server before it starts, and both end by restarting the stage loop.
class DungeonSystem : public BattleMode {
public:
    /// `Gather` is the walk to the regroup points after a wave, and `MoveNext` the march to the next one.
    enum class DungeonState { Ready, WaitForServer, Going, Gather, MoveNext, PreEnd, End };

    static constexpr int kGivenUp = -1;
    static constexpr float defaultPreEndTime = 2.5F;

    static inline Ref<DungeonSystem> instance;

    Ref<Button> buttonDungeonGiveUp;
    Ref<PopupConfirm> popupDungeonGiveUp;
    Ref<PopupConfirm> popupDungeonDefenseGiveUp;
    Ref<GameObject> mainBackground;
    Ref<GameObject> dungeonBackground;
    Ref<GameObject> mainCamera;
    Ref<Text> textDungeon;
    Ref<Text> textWave;
    FIELDS(DungeonSystem, BattleMode, buttonDungeonGiveUp, popupDungeonGiveUp, popupDungeonDefenseGiveUp,
           mainBackground, dungeonBackground, mainCamera, textDungeon, textWave)

    DungeonType dungeonType = DungeonType::Normal;
    DungeonState dungeonState = DungeonState::Ready;
    /// From 1.
    int currentWave = 0;
    /// Counted in a defence dungeon only.
    int clearedWave = 0;
    /// What the server paid for the dungeon that ended last.
    Json addValues = Json::Object();
    double exp = 0;

    Event<const Shared<DungeonInfo>&> eventStartDungeon;
    /// The result, `addValues` and `exp`, just before the stage loop restarts. A defence dungeon is never a victory.
    Event<int, const Json&, double> eventEndDungeon;
    Event<> eventChangeDungeon;
    Event<> eventClearDungeon;

    bool IsReady() const { return dungeonState == DungeonState::Ready; }
    bool IsDefense() const { return dungeonType == DungeonType::Defense; }
    /// Whether a defence dungeon runs, or a normal one that was won before.
    bool IsVictoryDungeonGoing() const;

    const Shared<DungeonInfo>& currentDungeonInfo() const { return currentDungeonInfo_; }
    void SetCurrentDungeonInfo(const Shared<DungeonInfo>& dungeonInfo);
    /// The first request for a level restarts the shared random sequence from that level.
    const std::vector<Shared<DungeonInfo>>& GetDungeonInfos(int level);
    /// None for a dungeon that did not come from `GetDungeonInfos`.
    Shared<DungeonInfo> GetNextDungeonInfo(const Shared<DungeonInfo>& dungeonInfo);

    /// Starts the current dungeon as `dungeonType`.
    void StartDungeon();
    void EndDungeon(const Shared<DungeonInfo>& dungeonInfo, int dungeonResult, float preEndTime);
    void OnClickGiveUp();
    void OnClickGiveUpConfirm();

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDieTeam0() override;
    void OnDieTeam1() override;

    void CreateEnemies(float modX);
    void SetWaveText() const;
    /// How far to the right of the first wave the current one is fought.
    float WaveOffset() const;
    void GatherPos();
    void GatherPosForDefense();
    void NextWave();
    void FollowMarch();
    void ShowScenery(bool ofDungeon) const;
    void ReportEnd(int dungeonNum, float preEndTime);
    void ReceiveVictory(const Json& reply);
    Routine ShowAd();
    void HandBack();

    std::map<int, std::vector<Shared<DungeonInfo>>> dungeonInfos_;
    Shared<DungeonInfo> currentDungeonInfo_;
};

}  // namespace lantern
