/*
 * Keeps its own copy of the announced notice and switches its object on and off with it: OnNotice
 * shows or hides the bar, and Update hides it after expiry.
 */
#include "game/profile/hud/text_notice.h"

#include "engine/ui/text.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(TextNotice);

void TextNotice::Awake() {
    instance = this;
    User::instance->eventNotice.Add(this, &TextNotice::OnNotice);
    Owner().SetActive(false);
}

void TextNotice::Update() {
    // At exactly untilDate the notice still shows.
    if (!currentNotice_ || User::instance->GetModServerTime() <= currentNotice_->untilDate) return;
    currentNotice_.reset();
    // The player's record forgets the notice too, so both copies end together.
    User::instance->userInfo->notice.reset();
    Owner().SetActive(false);
}

void TextNotice::OnNotice(const std::optional<TOLNotice>& notice) {
    currentNotice_ = notice;
    // Notices are written by the game's own staff, who may use markup.
    textNotice->text = notice ? notice->message : "";
    Owner().SetActive(notice.has_value());
}

}  // namespace lantern
