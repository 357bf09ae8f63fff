#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class AccountFrame;
class ChangeNicknameFrame;
class EmailFrame;
class LoadGameFrame;
class PopupVolume;
class Text;

/// The settings: who the player is, the ways to the account screens, the device's switches and the outside links.
/// A switch applies at once and outlasts a restart.
class SettingFrame : public BaseFrame {
public:
    /// The preference that is 0 while the screen is kept awake.
    static constexpr const char* kSleepKey = "__sleep__";

    /// The registered e-mail address.
    Ref<Text> textId;
    Ref<Text> textNickname;
    Ref<Text> textVersion;
    /// Shown until an address is registered.
    Ref<GameObject> textEmailInfo;
    Ref<Button> buttonEmail;
    Ref<Button> buttonGetKey;
    Ref<Button> buttonLoadGame;
    Ref<Button> buttonChangeNickname;
    Ref<Button> buttonVolume;
    Ref<EmailFrame> emailFrame;
    Ref<AccountFrame> accountFrame;
    Ref<LoadGameFrame> loadGameFrame;
    Ref<ChangeNicknameFrame> changeNicknameFrame;
    Ref<PopupVolume> popupVolume;
    /// The first image below each of these three shows its state, white or grey, and so does a text of each in words.
    Ref<Button> buttonSleep;
    Ref<Button> buttonShadow;
    Ref<Button> buttonToonShading;
    Ref<Text> textSleepState;
    Ref<Text> textShadowState;
    Ref<Text> textToonShadingState;
    Ref<Button> buttonReview;
    Ref<Button> buttonContactUs;
    Ref<Button> buttonCafe;
    Ref<Button> buttonRanking;
    Ref<Button> buttonAchievements;
    FIELDS(SettingFrame, BaseFrame, textId, textNickname, textVersion, textEmailInfo, buttonEmail, buttonGetKey,
           buttonLoadGame, buttonChangeNickname, buttonVolume, emailFrame, accountFrame, loadGameFrame,
           changeNicknameFrame, popupVolume, buttonSleep, buttonShadow, buttonToonShading, textSleepState,
           textShadowState, textToonShadingState, buttonReview, buttonContactUs, buttonCafe, buttonRanking,
           buttonAchievements)

    void RefreshEmail();
    void OnClickVolume();
    void OnClickSleep();

private:
    void Awake() override;
    void OnEnable() override;
    void OnClickShadow();
    void OnClickToonShading();
    void ShowSwitches() const;

    int sleep_ = 1;
};

}  // namespace lantern
