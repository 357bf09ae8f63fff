/*
 * Works out the dot from the whole mail list on each eventChangeMails and whenever the component
 * is enabled, so it keeps no count of its own.
 */
#include "game/shell/mail/mail_notice.h"

#include "game/profile/rules/mail_info.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(MailNotice);

void MailNotice::Awake() {
    User::instance->eventChangeMails.Add(this, &MailNotice::OnChangeMails);
}

void MailNotice::OnChangeMails() {
    noticeObject->SetActive(std::ranges::any_of(User::instance->mails,
                                                [](const auto& mail) { return mail->state == MailInfo::kUnclaimed; }));
}

}  // namespace lantern
