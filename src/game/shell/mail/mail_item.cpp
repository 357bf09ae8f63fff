/*
 * Shows one mail and sends the claim for its rewards. SetMailInfo fills the texts and reward
 * widgets, and ShowState colours them by the mail's state. A successful claim is written to the
 * user's profile, not to the card, which listens to eventChangeMails to draw itself again.
 */
#include "game/shell/mail/mail_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/modes/text_reward.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// Channels are bytes divided by 255, so 159 becomes about 0.62.
constexpr Color kUnclaimedFrame{159 / 255.F, 208 / 255.F, 98 / 255.F, 1};
constexpr Color kClaimedFrame{206 / 255.F, 206 / 255.F, 206 / 255.F, 1};
constexpr Color kUnclaimedText{31 / 255.F, 122 / 255.F, 56 / 255.F, 1};

}  // namespace

REGISTER_COMPONENT(MailItem);

void MailItem::Awake() {
    textRewards_ = textRewardParent->GetComponentsInChildren<TextReward>(Hidden::Include);
    buttonConfirm->onClick.Add(this, &MailItem::ConfirmMail);
    User::instance->eventChangeMails.Add(this, &MailItem::ShowState);
}

void MailItem::SetMailInfo(Shared<MailInfo> info) {
    mailInfo_ = std::move(info);
    textTitle->text = Literal(mailInfo_->title);
    textDate->text = mailInfo_->createDate.Format("yyyy-MM-dd\nHH:mm:ss");
    for (std::size_t index = 0; index < textRewards_.size(); ++index) {
        // With 4 widgets and 2 rewards, the first two are filled and the other two hidden.
        const bool used = index < mailInfo_->rewards.size();
        textRewards_[index]->Owner().SetActive(used);
        if (used) textRewards_[index]->SetReward(&mailInfo_->rewards[index], 1);
    }
    ShowState();
}

void MailItem::ShowState() const {
    // The event can arrive before SetMailInfo has given this card a mail.
    if (!mailInfo_) return;
    const bool unclaimed = mailInfo_->state == MailInfo::kUnclaimed;
    buttonConfirm->interactable = unclaimed && !claiming_;
    imageFrame->color = unclaimed ? kUnclaimedFrame : kClaimedFrame;
    textTitle->color = textDate->color = unclaimed ? kUnclaimedText : kGrey;
    for (const auto& reward : textRewards_) {
        reward->icon->color = unclaimed ? kWhite : kGrey;
        if (!unclaimed) reward->text->color = kGrey;
    }
}

void MailItem::ConfirmMail() {
    // Copied now because the card may show another mail by the time the reply comes, and the claim
    // must still mark the one that was tapped.
    const std::int64_t mailIdx = mailInfo_->mailIdx;
    // Set before the request leaves, so that ShowState disables the button and a second tap cannot
    // repeat the claim.
    claiming_ = true;
    ShowState();
    ServerAction("/confirmMail", {})
        .Toasts("요청 실패: <color=#ff3300>{}</color>",
                "메일함 확인 에러입니다.(연결이 원활하지 않습니다.): <color=#ff0000>{}</color>")
        .OnReply([this](const Json&) {
            claiming_ = false;
            ShowState();
        })
        .Send(this, Json::Object({{"mailIdx", mailIdx}}), [mailIdx](const Json& reply) {
            User::instance->ReceiveGoods(reply);
            User::instance->ConfirmMail(mailIdx);
        });
}

}  // namespace lantern
