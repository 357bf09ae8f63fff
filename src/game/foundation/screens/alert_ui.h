#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Image;
class Text;

/// The one toast, for every refusal and failure. A new message replaces the one on screen.
class AlertUI : public Component {
public:
    static constexpr float kUsualDuration = 3;
    static inline Ref<AlertUI> instance;

    /// Its object is the toast's root.
    Ref<Image> imageAlert;
    Ref<Text> textAlert;
    FIELDS(AlertUI, Component, imageAlert, textAlert)

    /// `message` is markup, so outside text goes through `Literal` first. The duration is real time;
    /// without a positive one the toast stays.
    static void ShowAlert(std::string message, float duration = kUsualDuration);
    static void ShowNeedTeamLevelAlert(int teamLevel);
    /// Opens an outside link in the matching application, and tells the player when none could.
    static void OpenLink(const std::string& url);

protected:
    void Awake() override;

private:
    Routine HideAfter(float duration);

    RoutineHandle hideTimer_;
};

}  // namespace lantern
