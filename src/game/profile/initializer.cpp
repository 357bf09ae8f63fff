/*
 * Drives the title from waking to the start of play. Awake sets up the scene, subscribes to the
 * user and popup events and loads the tables; Start then picks the message that fits the outcome.
 * Invite is the one place that enables the start button, and a touch on it calls User::LoadGame.
 * The user's events lead on from there: success in loading enables the dark panel's animator, and
 * the start of the game swaps title for battlefield and destroys this object.
 */
#include "game/profile/initializer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/modes/text_reward.h"
#include "game/profile/screen_fit.h"
#include "game/profile/user.h"
#include "game/shell/options/setting_frame.h"
#include "game/shell/popup_rule.h"
#include "platform/platform.h"

namespace lantern {
namespace {

constexpr const char* kTouchPrompt = "시작하려면 화면을 터치하세요.";

/// Which screens begin shown, whatever state their files left them in. The result frames and the offline reward
/// are shown so that they wake and subscribe; they hide themselves.
constexpr std::pair<const char*, bool> kFirstStates[] = {
    {"SettingFrame", false},
    {"ArtifactFrame", false},
    {"ManagementFrame", false},
    {"ManagementFrame/Frame/StatView", true},
    {"ManagementFrame/Frame/EquipmentView", true},
    {"ManagementFrame/Frame/TalentView", false},
    {"ManagementFrame/Frame/AdventureView", false},
    {"ManagementFrame/Frame/EvolutionView", false},
    {"ManagementFrame/Frame/SkillView", false},
    {"ManagementFrame/Frame/RuneView", true},
    {"BattlePVPFrame", false},
    {"PetFrame", false},
    {"PVPRankingFrame", false},
    {"PVPHistoryFrame", false},
    {"PVPRuleFrame", false},
    {"ShopFrame", false},
    {"TeamOrganizationFrame", false},
    {"DungeonResultFrame", true},
    {"DungeonDefenseResultFrame", true},
    {"BattleResultFrame", true},
    {"ConBattleResultFrame", true},
    {"PopupOffLineReward", true},
};

// Switches each screen's own flag, independent of its parents: ManagementFrame is off while its
// StatView is on, so that view is the one ready when the frame opens. A path that matches nothing
// throws, so renaming a screen in the scene means changing the table as well.
void SetFirstStates() {
    const Ref<GameObject> hud = Scene::Current().Find("CanvasOverlay/UI");
    for (const auto& [path, shown] : kFirstStates) {
        const Ref<GameObject> screen = hud->Find(path);
        if (!screen) throw Error("the scene has no screen {}", path);
        screen->SetActive(shown);
    }
}

// Effects and projectiles come from shared pools, which are set up here before a battle can ask
// for them.
void PreparePools() {
    TextReward::LoadResources();
    TextMeshValue::StaticInit("TextMeshValues", Scene::Current().Find("TextMeshCamera"));
    PoolObject<Effect>::StaticInit("Effects", nullptr);
    PoolObject<Projectile>::StaticInit("Projectiles", nullptr);
}

// The empty check comes first because a device without a stored user id could otherwise match a
// blank setting and count as the developer's.
bool IsDeveloper(const Platform& platform) {
    const std::string& developer = platform.settings.developerUserId;
    return !developer.empty() && platform.preferences.GetString(User::kUserIdKey) == developer;
}

}  // namespace

REGISTER_COMPONENT(Initializer);

std::string Initializer::getClientVersionStr() {
    return fmt::format("v{}.{}{}", clientVersion, clientBuildNum, subBuildStr);
}

void Initializer::Awake() {
    // Set before the early return, so GetCanvasInGame also works in a scene that only bakes icons.
    canvasInGame_ = canvasInGame;
    // A scene that only bakes icons needs no game.
    if (Scene::Current().Find("CreatorIconCharacter")) return;

    Platform& platform = Platform::Current();
    textVersion->text = getClientVersionStr();
    fps->SetActive(IsDeveloper(platform));
    FitScreen();
    PreparePools();

    // Switched on here, but it may be hidden again by the time Start runs; Start reads its state
    // to learn whether consent is still awaited.
    popupRule->Owner().SetActive(true);
    SetFirstStates();
    ShowGame(false);
    alert->SetActive(true);
    textNotice->Owner().SetActive(true);

    User& user = *User::instance;
    user.eventStartGame.Add(this, &Initializer::OnStartGame);
    user.eventStartGameFailed.Add(this, &Initializer::OnStartGameFailed);
    user.eventLoadSuccess.Add(this, &Initializer::OnLoadSuccess);
    popupRule->eventConfirm.Add(this, &Initializer::OnConfirm);
    popupServerInfo->eventOnConfirm.Add(this, &Initializer::OnConfirmServerInfo);
    // Stays off until Invite, so a touch cannot start a load before the tables are read and the
    // rules are confirmed.
    buttonStart->interactable = false;
    buttonStart->onClick.Add(this, &Initializer::OnClickStart);

    // With no stored preference the default of 1 lets the screen sleep.
    platform.screenMaySleep = platform.preferences.GetInt(SettingFrame::kSleepKey, 1) != 0;

    textLogin->text = "데이터를 불러오는 중입니다...";
    // loadResult_ starts false and is assigned only when LoadGameTables returns, so an exception
    // counts as a failed load.
    Contain("reading the tables", [this] { loadResult_ = LoadGameTables(); });
}

// Runs after Awake and chooses between three states: tables failed, rules still open, or ready to
// start. The failure text comes first because confirming the rules would not help then.
void Initializer::Start() {
    if (!loadResult_) {
        textLogin->text = "데이터를 읽는 데 실패했습니다.";
    } else if (popupRule->Owner().ActiveSelf()) {
        // The prompt follows from OnConfirm once the popup is confirmed.
        textLogin->text.clear();
    } else {
        Invite(kTouchPrompt);
    }
}

void Initializer::FitScreen() {
    const glm::ivec2 pixels = Screen::Current().pixels;
    LogInfo("> resolution:{} x {}", pixels.x, pixels.y);
    // Both cameras must carry a ScreenFit component.
    for (const auto& camera : {cameraMain, cameraTitle}) camera->GetComponent<ScreenFit>()->Apply();
}

// Title and battlefield objects are switched in opposite directions, so exactly one group is on
// after each call.
void Initializer::ShowGame(bool shown) {
    for (const auto& object : {mainBackground, canvasUI, canvasInGame, cameraMain}) object->SetActive(shown);
    for (const auto& object : {cameraTitle, canvasTitle}) object->SetActive(!shown);
}

void Initializer::Invite(const std::string& prompt) {
    // Without the tables there is no game to start, whatever the player confirms.
    if (!loadResult_) return;
    textLogin->text = prompt;
    textLoginAnimator->SetEnabled(true);
    buttonStart->interactable = true;
}

void Initializer::FadeOutDarkPanel() {
    darkPanelAnimator->SetBool("FadeOut", true);
}

// The message is shown literally, so markup characters in it appear as written. Confirming the
// popup leads to Invite through OnConfirmServerInfo.
void Initializer::SetServerInfo(const std::string& message) {
    popupServerInfo->Owner().SetActive(true);
    textServerInfo->text = Literal(message);
}

void Initializer::OnClickStart() {
    // Disabled before loading begins, so a second touch cannot start a second load.
    buttonStart->interactable = false;
    textLoginAnimator->SetEnabled(false);
    User::instance->LoadGame();
    // The prompt's animator has just been stopped, so the colour is set outright instead of
    // staying at whatever it last was.
    textLogin->color = kWhite;
    textLogin->text = "로그인 중입니다...";
}

void Initializer::OnConfirm() {
    Invite("시작하려면 터치하세요.");
}

void Initializer::OnConfirmServerInfo() {
    Invite(kTouchPrompt);
}

void Initializer::OnLoadSuccess() {
    darkPanelAnimator->SetEnabled(true);
}

void Initializer::OnStartGame() {
    ShowGame(true);
    FadeOutDarkPanel();
    // Last step, as the calls above still use this object's references. The static canvas
    // reference stays available afterwards.
    Destroy(&Owner());
}

void Initializer::OnStartGameFailed() {
    FadeOutDarkPanel();
    textLogin->text = "로그인에 실패하였습니다.\n잠시후 다시 시도해주세요.";
}

}  // namespace lantern
