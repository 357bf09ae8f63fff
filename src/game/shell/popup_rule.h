#pragma once

#include "engine/core/event.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Toggle;

/// Asks for consent to the terms and the privacy policy before the first start, and never again once it is given.
class PopupRule : public BaseFrame {
public:
    /// The preference that is 1 once consent was given.
    static constexpr const char* kConsentKey = "__rule__";

    Ref<Button> buttonGame;
    Ref<Button> buttonPrivacy;
    /// Leads a returning player to `popupContinue`, which recovers an account.
    Ref<Button> buttonContinue;
    Ref<GameObject> popupContinue;
    Ref<Toggle> toggleGame;
    Ref<Toggle> togglePrivacy;
    FIELDS(PopupRule, BaseFrame, buttonGame, buttonPrivacy, buttonContinue, popupContinue, toggleGame, togglePrivacy)

    /// Whenever it is hidden.
    Event<> eventConfirm;

protected:
    void Awake() override;
    void OnDisable() override;
    bool ClosesOnBackKey() const override { return false; }

private:
    void OnToggle(bool value);
    Routine ConfirmAll();
    void OnClickGame();
    void OnClickPrivacy();
    void OnClickContinue();
};

}  // namespace lantern
