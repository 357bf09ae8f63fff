#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace lantern {
class Button;
class Image;
class Text;
}  // namespace lantern

namespace lantern::standin {

/// The one window in which the local services show themselves. It lies over the whole game, says that it is a
/// stand-in, and is gone once it is answered.
class Sheet : public Component {
public:
    struct Request {
        std::string title;
        /// Markup.
        std::string body;
        /// A button without a label is left out.
        std::string confirm;
        std::string cancel;
        /// Real seconds of a playing ad, before it can be confirmed.
        float seconds = 0;
        /// Whether it confirms itself when they are over.
        bool endsByItself = false;
        std::function<void(bool confirmed)> onAnswer;
    };

    Ref<Text> textTitle;
    Ref<Text> textBody;
    Ref<Button> buttonConfirm;
    Ref<Button> buttonCancel;
    Ref<GameObject> progress;
    Ref<Image> progressFill;
    FIELDS(Sheet, Component, textTitle, textBody, buttonConfirm, buttonCancel, progress, progressFill)

    /// The answer comes between frames.
    static void Show(Request request);
    /// Call before each frame. As on a phone, the back key cancels the topmost sheet and never reaches the game below.
    static void TakeBackKey();

private:
    void Update() override;

    void Offer(Button& button, const std::string& label, bool confirms);
    void Answer(bool confirmed);

    Request request_;
    float elapsed_ = 0;
};

}  // namespace lantern::standin
