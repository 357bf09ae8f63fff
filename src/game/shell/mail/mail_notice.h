#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// The dot on the mailbox button, shown while any mail is unclaimed.
class MailNotice : public Component {
public:
    Ref<GameObject> noticeObject;
    FIELDS(MailNotice, Component, noticeObject)

    void OnChangeMails();

private:
    void Awake() override;
    void OnEnable() override { OnChangeMails(); }
};

}  // namespace lantern
