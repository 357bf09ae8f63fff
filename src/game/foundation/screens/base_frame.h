#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace lantern {

class Animator;
class Button;

/// Base of every closable screen and popup. A frame opens when its object is activated. It wires its
/// buttons to two handlers, plays its closing clip, and answers the back key while it is open.
class BaseFrame : public Component {
public:
    Ref<Button> buttonClose;
    Ref<Button> buttonCancel;
    Ref<Button> buttonConfirm;
    /// The area behind the content: the button on the frame's own object, taken when it starts.
    Ref<Button> buttonBlank;
    Ref<Animator> popupAnimator;
    FIELDS(BaseFrame, Component, buttonClose, buttonCancel, buttonConfirm)
    METHODS(BaseFrame, PopupClose, SetOff)

    /// Closes the frame: at once, or after its "Off" clip, during which its buttons are switched off.
    void SetOff();
    /// The end of the "Off" clip calls this.
    void PopupClose();

    /// The four buttons, some of which may be none; for locking them while a request is out.
    std::vector<Ref<Button>> Buttons() const { return {buttonBlank, buttonClose, buttonCancel, buttonConfirm}; }

    virtual void OnClickConfirm() {}
    /// For the close, cancel and blank buttons and for the back key.
    virtual void OnClickClose() { SetOff(); }

protected:
    // A frame that overrides one of these three calls it too.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool ClosesOnBackKey() const { return true; }

private:
    void SwitchButtons(bool enabled) const;
    Delegate<void()> CloseAction() { return {this, &BaseFrame::OnClickClose}; }

    bool closing_ = false;
};

}  // namespace lantern
