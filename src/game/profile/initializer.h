#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lantern {

class Animator;
class Button;
class PopupConfirm;
class PopupRule;
class Text;

/// Boots the game and runs the title. It fits the picture to the screen, prepares the pools, puts the screens in
/// their first state and reads the tables; then it waits for consent and a touch. Once the profile is loaded it
/// hands over to the battlefield and destroys itself.
class Initializer : public Component {
public:
    static constexpr const char* clientVersion = "1";
    static constexpr int clientBuildNum = 52;
    static constexpr const char* subBuildStr = "";

    Ref<GameObject> cameraMain;
    Ref<GameObject> canvasUI;
    Ref<GameObject> canvasInGame;
    Ref<GameObject> cameraTitle;
    Ref<GameObject> canvasTitle;
    Ref<PopupRule> popupRule;
    Ref<GameObject> mainBackground;
    Ref<GameObject> alert;
    Ref<GameObject> fps;
    Ref<Button> buttonStart;
    Ref<Text> textLogin;
    Ref<Animator> textLoginAnimator;
    Ref<Text> textNotice;
    Ref<Text> textVersion;
    Ref<Animator> darkPanelAnimator;
    Ref<Text> textServerInfo;
    Ref<PopupConfirm> popupServerInfo;
    FIELDS(Initializer, Component, cameraMain, canvasUI, canvasInGame, cameraTitle, canvasTitle, popupRule,
           mainBackground, alert, fps, buttonStart, textLogin, textLoginAnimator, textNotice, textVersion,
           darkPanelAnimator, textServerInfo, popupServerInfo)

    /// "v1.52"
    static std::string getClientVersionStr();
    /// The battlefield's canvas in the world, for life bars and floating values. It outlives the initializer.
    static Ref<GameObject> GetCanvasInGame() { return canvasInGame_; }

    void FadeOutDarkPanel();
    /// Fits the title's and the battlefield's cameras to the screen's shape, as the scene does when it loads.
    void FitScreen();
    /// Shows a message from the server; confirming it makes the title ready again.
    void SetServerInfo(const std::string& message);

private:
    void Awake() override;
    void Start() override;

    void ShowGame(bool shown);
    void Invite(const std::string& prompt);

    void OnClickStart();
    void OnConfirm();
    void OnConfirmServerInfo();
    void OnLoadSuccess();
    void OnStartGame();
    void OnStartGameFailed();

    static inline Ref<GameObject> canvasInGame_;
    bool loadResult_ = false;
};

}  // namespace lantern
