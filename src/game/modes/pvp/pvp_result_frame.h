#pragma once

#include "game/foundation/screens/base_frame.h"
#include "game/modes/pvp/battle_system.h"

namespace lantern {

/// What the results of both kinds of PVP battle share: the damage rows of the player's team, and the duty to give the
/// battlefield back to the stage loop, after five seconds or on closing. It must begin shown, so that it can start
/// to listen, and be modal, so that no battle starts behind it.
class PvpResultFrame : public BaseFrame {
public:
    /// Holds a `CharacterBattleResult` for each place of a line-up.
    Ref<GameObject> friendlyParent;
    Ref<Text> textNameFriendly;
    FIELDS(PvpResultFrame, BaseFrame, friendlyParent, textNameFriendly)

    void OnClickClose() override;

protected:
    /// Whether the battle that has ended is of this frame's kind.
    virtual bool Reports(BattleSystem::BattleType type) const = 0;
    virtual void ShowResult(const BattleSystem& battle) = 0;
    static void ShowDamage(const BattleSystem& battle, int team, const GameObject& rowsParent);

private:
    static constexpr float kStageStartDelay = 5;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnEndBattle();
    void ResumeStages();

    float remainStageStartTime_ = kStageStartDelay;
};

}  // namespace lantern
