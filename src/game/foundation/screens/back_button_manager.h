#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace lantern {

class PopupConfirm;

/// Owns the back key. It closes the most recently opened frame, and with none open offers to quit.
class BackButtonManager : public Component {
public:
    using CloseAction = Delegate<void()>;

    static inline Ref<BackButtonManager> instance;

    /// Active exactly while the battlefield is on screen.
    Ref<GameObject> mainCameraObj;
    Ref<GameObject> inGameUI;
    Ref<PopupConfirm> popupTerminate;
    FIELDS(BackButtonManager, Component, mainCameraObj, inGameUI, popupTerminate)

    /// One entry for each open frame, oldest first.
    std::vector<CloseAction> backButtonStack;
    bool isStartGame = false;

    void AddBackButtonStack(CloseAction action) { backButtonStack.push_back(std::move(action)); }
    void RemoveBackButtonStack(const CloseAction& action);
    /// Closes every frame, newest first.
    void CloseAll();

protected:
    void Awake() override;
    void Update() override;

private:
    void Invoke(std::size_t index) const;
    void OnStartGame() { isStartGame = true; }
    void OnConfirmQuit();
};

}  // namespace lantern
