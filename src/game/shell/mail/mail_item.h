#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;
class Image;
class Text;
class TextReward;
struct MailInfo;

/// One mail's card, with the button that claims its rewards. It turns grey when the mail that it shows is claimed,
/// from whichever card: the list may be rebuilt while a claim is on its way.
class MailItem : public Component {
public:
    Ref<Text> textTitle;
    /// A caption that is the same for every mail.
    Ref<Text> textDesc;
    Ref<GameObject> textRewardParent;
    Ref<Text> textDate;
    Ref<Button> buttonConfirm;
    Ref<Image> imageFrame;
    FIELDS(MailItem, Component, textTitle, textDesc, textRewardParent, textDate, buttonConfirm, imageFrame)

    void SetMailInfo(Shared<MailInfo> info);
    void ConfirmMail();

private:
    void Awake() override;
    void ShowState() const;

    std::vector<Ref<TextReward>> textRewards_;
    Shared<MailInfo> mailInfo_;
    bool claiming_ = false;
};

}  // namespace lantern
