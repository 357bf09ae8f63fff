// The game speed, which stretches all game time.

#include "engine/core/number_format.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"
#include "game/shell/tutorial/tutorial_system.h"
#include "platform/platform.h"

namespace lantern {
namespace {

constexpr const char* kSpeedKey = "__speed__";
constexpr int kSpeedOpenStage = 2;

/// With as many decimals as the second and third digits of its percentage call for.
std::string SpeedText(float speed) {
    // A speed of 1.5 gives "150", whose second digit calls for one decimal: x1.5. 1.25 gives "125"
    // and two decimals, and 2 gives "200" and none. The text needs three characters, so the speed
    // must be at least 1.
    const std::string percent = FormatGrouped(speed * 100);
    const int decimals = percent.at(2) != '0' ? 2 : percent.at(1) != '0' ? 1 : 0;
    return "x" + FormatGrouped(speed, decimals);
}

}  // namespace

// Loads the saved choice but does not apply it. That happens in RefreshGameTimeScale, which
// SetUpStage calls whenever a stage begins.
void StageSystem::InitSpeed() {
    buttonSpeedUp->onClick.Add(this, &StageSystem::OnClickSpeedUp);
    prefabSpeed = Platform::Current().preferences.GetInt(kSpeedKey);
    User::instance->EventChangeUserStat.Add(this, &StageSystem::OnChangeUserStat);
}

void StageSystem::OnClickSpeedUp() {
    if (User::instance->userInfo->clearedStageNum < kSpeedOpenStage)
        return AlertUI::ShowAlert("스테이지 2에서 승리해야 사용할 수 있습니다.");
    if (TutorialSystem::instance->reserveTutorial) return;

    prefabSpeed = prefabSpeed == 0 ? 1 : 0;
    Platform::Current().preferences.SetInt(kSpeedKey, prefabSpeed);
    RefreshGameTimeScale();
}

void StageSystem::OnChangeUserStat(UserStat userStat, double /*value*/) {
    if (userStat == UserStat::speedUp) RefreshGameTimeScale();
}

// Starts again from 1 on each call, so repeated calls do not add up. With the switch off, neither
// purchases nor the stat count.
void StageSystem::RefreshGameTimeScale() {
    gameTimeScale = 1;
    if (prefabSpeed != 0) {
        const User& user = *User::instance;
        const auto& products = user.userInfo->purchasedProducts;
        gameTimeScale =
            (products.Contains("etc_speed2x") ? 2 : 1.5F) + static_cast<float>(user.userStats[UserStat::speedUp]);
        // Doubles the whole sum, stat included: with both products and a stat of 0.5, the scale is
        // 2.5 on a stage and 5 in such a dungeon.
        if (DungeonSystem::instance->IsVictoryDungeonGoing() && products.Contains("etc_dungeon2x")) gameTimeScale *= 2;
    }
    textSpeedUp->text = SpeedText(gameTimeScale);
    Time::SetScale(GetTimeScale());
}

// The cap applies to the value returned; gameTimeScale itself keeps the full amount.
float StageSystem::GetTimeScale() const {
    return std::min(Time::kMaxScale, gameTimeScale);
}

}  // namespace lantern
