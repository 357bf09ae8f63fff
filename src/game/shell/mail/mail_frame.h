#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/foundation/screens/base_frame.h"

namespace lantern {

class MailItem;
struct MailInfo;

/// The mailbox. It shows the profile's mails at once, and asks the server for them when it opens and every so often
/// while it stays open.
class MailFrame : public BaseFrame {
public:
    /// In game seconds.
    static constexpr float defaultRequestMailBoxTime = 300;

    /// The first card of the list, and the template for the others.
    Ref<MailItem> baseMailItem;
    /// Optional. Shown in an empty mailbox.
    Ref<GameObject> itemNone;
    FIELDS(MailFrame, BaseFrame, baseMailItem, itemNone)

    float remainRequestMailBoxTime = defaultRequestMailBoxTime;

    /// Both restart the countdown.
    void RequestMailbox();
    void ResetRequestTime() { RequestMailbox(); }
    void SetMailInfos(const std::vector<Shared<MailInfo>>& mails);

private:
    void OnEnable() override;
    void Update() override;
};

}  // namespace lantern
