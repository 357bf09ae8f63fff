#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "game/modes/battle_mode.h"
#include "game/modes/pvp/character_statistic_info.h"

namespace lantern {

class Button;
class Json;
class PopupConfirm;
class Text;
struct BattleUserInfo;
struct ItemInfo;

/// Runs PVP battles: the player's PVP line-up against one opponent's, or against a chain of them, with two minutes
/// for each. After the end is announced both teams stay on the field, until a result screen calls `Reset` and
/// restarts the stage loop.
class BattleSystem : public BattleMode {
public:
    /// `Gather` is the walk home between two opponents of a chain.
    enum class BattleState { Ready, WaitForServer, Going, PreEnd, End, Gather };
    enum class BattleType { Normal, Continuous };

    static constexpr float defaultBattleTime = 120;
    static constexpr float defaultPreEndTime = 1.5F;

    static inline Ref<BattleSystem> instance;

    Ref<Button> buttonPVPGiveUp;
    Ref<PopupConfirm> popupPVPGiveUp;
    Ref<PopupConfirm> popupConPVPGiveUp;
    Ref<Text> textBattleTime;
    Ref<Text> textWave;
    Ref<Text> textName0;
    Ref<Text> textName1;
    /// For the last 90, 60 and 30 seconds.
    std::array<Ref<Text>, 3> textIncreaseDamageInfos;
    FIELDS(BattleSystem, BattleMode, buttonPVPGiveUp, popupPVPGiveUp, popupConPVPGiveUp, textBattleTime, textWave,
           textName0, textName1, textIncreaseDamageInfos)
    METHODS(BattleSystem, Die0)

    BattleState battleState = BattleState::Ready;
    BattleType battleType = BattleType::Normal;
    /// The damage meter, by character object.
    OrderedMap<Ref<GameObject>, CharacterStatisticInfo> statisticInfos;
    /// For a normal battle the lobby sets it, with its pets' bonuses applied.
    Shared<BattleUserInfo> currentBattleUserInfo;
    std::vector<Shared<BattleUserInfo>> currentConBattleUserInfos;
    /// The position in the chain, and so the number of opponents beaten.
    int conBattleIdx = 0;
    /// 0 while the timer stands.
    float remainBattleTime = 0;
    // What the server paid for the battle that ended last.
    double gold = 0;
    int rewardDia = 0;
    int rewardItemShopTicket = 0;
    int rewardPoint = 0;
    std::vector<Shared<ItemInfo>> rewardItems;

    Event<const Shared<BattleUserInfo>&> eventStartBattle;
    /// The last opponent, the result, and the five rewards above.
    Event<const Shared<BattleUserInfo>&, int, double, int, int, int, const std::vector<Shared<ItemInfo>>&>
        eventEndBattle;

    bool IsReady() const { return battleState == BattleState::Ready; }
    float GetRemainBattleTime() const { return remainBattleTime; }

    /// `idx` is the opponent's card, or `kContinuousBattleIdx`.
    void StartBattle(int idx);
    void StartConBattle();
    void EndBattle(int battleResult, float preEndTime);
    void Reset() override;
    /// Takes all life from the player's team.
    void Die0();

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDieTeam0() override;
    void OnDieTeam1() override;

    bool IsContinuous() const { return battleType == BattleType::Continuous; }
    void SetUpBattle(const Json& reply);
    void AbandonStart();
    void TakeNextOpponent();
    void CreateEnemies();
    /// Fields the current opponent and starts the timer.
    void StartWave();
    void RunTimer();
    /// Hides the others; -1 hides all.
    void ShowDamageLabel(int shown) const;
    void ShowControls(bool shown) const;
    double DamageFactor() const;
    void RecordDamage(const AttributeContainer& attacker, double damage);
    void OnClickGiveUp();
    void OnClickGiveUpConfirm() { EndBattle(kDefeat, kGiveUpPreEndTime); }

    int remainBattleTimeInt_ = 0;
};

}  // namespace lantern
