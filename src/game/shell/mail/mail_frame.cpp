/*
 * Fills a list of reusable mail cards from the mails in the user's profile. Opening the frame
 * shows the stored mails first and then sends a request, whose reply updates the profile before
 * the cards are filled again. Update counts down to the next request while the frame is enabled.
 */
#include "game/shell/mail/mail_frame.h"

#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/shell/mail/mail_item.h"

namespace lantern {

REGISTER_COMPONENT(MailFrame);

void MailFrame::OnEnable() {
    BaseFrame::OnEnable();
    SetMailInfos(User::instance->mails);
    RequestMailbox();
}

void MailFrame::Update() {
    remainRequestMailBoxTime -= Time::Delta();
    if (remainRequestMailBoxTime <= 0) RequestMailbox();
}

void MailFrame::RequestMailbox() {
    // Restarted before the reply arrives, so a slow or failed request is not repeated on the next
    // frame.
    remainRequestMailBoxTime = defaultRequestMailBoxTime;
    ServerAction("/getMailBox", {})
        .Toasts("요청 실패: <color=#ff3300>{}</color>",
                "메일함 에러입니다.(연결이 원활하지 않습니다.): <color=#ff0000>{}</color>")
        .Send(this, Json::Object(), [this](const Json& reply) {
            User::instance->SetMails(reply.At("mails"));
            SetMailInfos(User::instance->mails);
        });
}

void MailFrame::SetMailInfos(const std::vector<Shared<MailInfo>>& mails) {
    const Ref<GameObject> content = baseMailItem->Owner().Parent();
    for (const auto& card : content->Children()) card->SetActive(false);
    for (int index = 0; index < std::ssize(mails); ++index) {
        // With 3 cards and 5 mails, indexes 3 and 4 each add a card; with fewer mails the spare
        // cards stay hidden.
        if (index == content->ChildCount()) Instantiate(baseMailItem, {.parent = content});
        content->Child(index)->SetActive(true);
        content->Child(index)->GetComponent<MailItem>()->SetMailInfo(mails[index]);
    }
    if (itemNone) itemNone->SetActive(mails.empty());
}

}  // namespace lantern
