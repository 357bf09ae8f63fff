/*
 * Wires the settings screen to the frames, links and managers behind its buttons. Awake attaches
 * the handlers and draws the switches once, while OnEnable refreshes the e-mail and nickname on
 * each opening. The sleep switch keeps its own value here, but shadows and toon shading live in
 * their managers, whose flags are read back after a toggle. Each switch handler changes the
 * setting, redraws all three switches and then explains the new state in an alert.
 */
#include "game/shell/options/setting_frame.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tol_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/initializer.h"
#include "game/profile/services/games_service_manager.h"
#include "game/profile/user.h"
#include "game/shell/account/account_frame.h"
#include "game/shell/account/change_nickname_frame.h"
#include "game/shell/account/email_frame.h"
#include "game/shell/account/load_game_frame.h"
#include "game/shell/options/material_manager.h"
#include "game/shell/options/popup_volume.h"
#include "game/shell/shadow_manager.h"
#include "platform/platform.h"
#include "platform/services/sign_in.h"

namespace lantern {
namespace {

constexpr Color kSwitchOn{0.56F, 0.89F, 0.53F, 1};

// Shows 1 or more as on and 0 or less as off. The text may be null, and then the icon alone
// carries the state.
void ShowSwitch(const Button& button, Text* state, int value) {
    const bool on = value >= 1;
    // A grey icon alone reads as a faint one, so the state is written out as well.
    if (state) {
        state->text = on ? "켜짐" : "꺼짐";
        state->color = on ? kSwitchOn : kGrey;
    }
    for (const auto& image : button.Owner().GetComponentsInChildren<Image>(Hidden::Include)) {
        // The search includes the button's own object, whose image must keep its colour. The first
        // image below it is the state icon, and the loop ends there.
        if (&image->Owner() == &button.Owner()) continue;
        image->color = on ? kWhite : kGrey;
        return;
    }
}

// Takes the screen as a member pointer, so the leaderboard and the achievements share one login
// check.
void ShowServiceScreen(void (SignIn::*show)()) {
    if (!GamesServiceManager::instance->bLogin) return AlertUI::ShowAlert("오류가 발생하여 서비스를 제한합니다.");
    (*Platform::Current().signIn.*show)();
}

}  // namespace

REGISTER_COMPONENT(SettingFrame);

void SettingFrame::Awake() {
    buttonEmail->onClick.Add(this, [this] { emailFrame->Owner().SetActive(true); });
    buttonGetKey->onClick.Add(this, [this] { accountFrame->Owner().SetActive(true); });
    buttonLoadGame->onClick.Add(this, [this] { loadGameFrame->Owner().SetActive(true); });
    buttonChangeNickname->onClick.Add(this, [this] { changeNicknameFrame->Owner().SetActive(true); });
    buttonReview->onClick.Add(this, [] { AlertUI::OpenLink(TOLConst::marketAppUrl); });
    buttonContactUs->onClick.Add(this, [] { AlertUI::OpenLink(TOLConst::contactUSUrl); });
    buttonCafe->onClick.Add(this, [] { AlertUI::OpenLink(TOLConst::cafeUrl); });
    buttonRanking->onClick.Add(this, [] { ShowServiceScreen(&SignIn::ShowLeaderboard); });
    buttonAchievements->onClick.Add(this, [] { ShowServiceScreen(&SignIn::ShowAchievements); });
    buttonShadow->onClick.Add(this, &SettingFrame::OnClickShadow);
    buttonToonShading->onClick.Add(this, &SettingFrame::OnClickToonShading);
    buttonVolume->onClick.Add(this, &SettingFrame::OnClickVolume);
    buttonSleep->onClick.Add(this, &SettingFrame::OnClickSleep);

    // Read before ShowSwitches, which draws from sleep_. The shadow and material managers must be
    // awake by now as well, since their instances are used there.
    sleep_ = Platform::Current().preferences.GetInt(kSleepKey, 1);
    ShowSwitches();
    textVersion->text = Initializer::getClientVersionStr();
}

void SettingFrame::OnEnable() {
    BaseFrame::OnEnable();
    RefreshEmail();
    // Read on each opening, since the nickname may have been changed in the meantime.
    textNickname->text = Literal(User::instance->userInfo->userNickName);
}

void SettingFrame::RefreshEmail() {
    textId->text = EmailFrame::RegisteredText();
    textEmailInfo->SetActive(User::instance->userInfo->email.empty());
}

void SettingFrame::OnClickVolume() {
    popupVolume->Owner().SetActive(true);
}

void SettingFrame::OnClickSleep() {
    // Any value other than 1 turns into 1, so a stray stored number is back to 0 or 1 after one
    // press.
    sleep_ = sleep_ == 1 ? 0 : 1;
    Platform::Current().preferences.SetInt(kSleepKey, sleep_);
    // The stored number keeps the choice; this line makes it take effect at once.
    Platform::Current().screenMaySleep = sleep_ == 1;
    ShowSwitches();
    AlertUI::ShowAlert(sleep_ == 1 ? "슬립 모드를 켰습니다.\n장시간 조작을 하지 않으면 화면이 자동으로 꺼집니다."
                                   : "슬립 모드를 껐습니다.\n장시간 조작을 하지 않아도 화면이 꺼지지 않습니다.");
}

void SettingFrame::OnClickShadow() {
    ShadowManager::instance->ToggleShadow();
    ShowSwitches();
    // Read after the toggle, so 0 here means that simple shadows have just been chosen.
    AlertUI::ShowAlert(ShadowManager::instance->isRealShadows == 0
                           ? "단순 그림자를 켰습니다.\n기기에 따라 성능이 조금 향상됩니다."
                           : "현실 그림자를 켰습니다.\n기기에 따라 성능이 조금 저하될 수 있습니다.");
}

void SettingFrame::OnClickToonShading() {
    MaterialManager::instance->ToggleMaterial();
    ShowSwitches();
    AlertUI::ShowAlert(MaterialManager::instance->isToonShading == 0
                           ? "툰쉐이딩을 껐습니다.\n기기에 따라 성능이 조금 향상됩니다."
                           : "툰쉐이딩을 켰습니다.\n기기에 따라 성능이 조금 저하될 수 있습니다.");
}

void SettingFrame::ShowSwitches() const {
    ShowSwitch(*buttonSleep, textSleepState.Get(), sleep_);
    ShowSwitch(*buttonShadow, textShadowState.Get(), ShadowManager::instance->isRealShadows);
    ShowSwitch(*buttonToonShading, textToonShadingState.Get(), MaterialManager::instance->isToonShading);
}

}  // namespace lantern
