/*
 * Writes the device's time once on waking, then replaces it with the server time about once a
 * second, but only while pvpNum is not 0.
 */
#include "game/profile/hud/text_date_time.h"

#include "engine/scene/game_time.h"
#include "engine/ui/text.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(TextDateTime);

void TextDateTime::Awake() {
    textDateTime_ = GetComponent<Text>();
    textDateTime_->text = ToGameTime(WallClock::Now()).ToString();
}

void TextDateTime::Update() {
    if (User::instance->pvpNum == 0) return;
    remainUpdateTime_ -= Time::UnscaledDelta();
    if (remainUpdateTime_ > 0) return;
    // Starting again from a full second means a long frame causes one refresh, not several.
    remainUpdateTime_ = 1;
    textDateTime_->text = User::instance->GetModServerTime().ToString();
}

}  // namespace lantern
