// The mailbox.

#include "standin/server/action.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Lists the player's mails and pays out the rewards of one mail at a time.
void GetMailBox(Call& call) {
    call.Reply("mails", call.Player().mails);
}

void ConfirmMail(Call& call) {
    auto& mails = call.Player().mails;
    const auto mail = std::ranges::find(mails, call.request.Int64("mailIdx"), &MailInfo::mailIdx);
    Require(mail != mails.end(), "우편을 찾을 수 없습니다.");
    Require(mail->state == MailInfo::kUnclaimed, "이미 받은 우편입니다.");
    // A claimed mail stays in the list, so a repeated request still finds it and is refused by its
    // state, not paid twice.
    mail->state = MailInfo::kClaimed;
    for (const TOLReward& reward : mail->rewards) Grant(call, reward);
}

const Action kActions[] = {{"/getMailBox", GetMailBox}, {"/confirmMail", ConfirmMail}};

}  // namespace
}  // namespace lantern::standin
