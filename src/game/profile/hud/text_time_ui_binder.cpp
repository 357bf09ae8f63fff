/*
 * Looks up a date field by the object's name once, then recomputes the remaining whole seconds
 * after each frame's updates and touches the text only when that number changes.
 */
#include "game/profile/hud/text_time_ui_binder.h"

#include "engine/ui/text.h"
#include "game/foundation/rules/time_helper.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(TextTimeUIBinder);

void TextTimeUIBinder::Awake() {
    const FieldInfo* field = TypeOf<UserInfo>().FindField(Owner().name);
    // A missing field or one of another type leaves the target null, and LateUpdate then does
    // nothing.
    if (field && field->type->kind == TypeInfo::Kind::DateTime) targetObj_ = field;
}

void TextTimeUIBinder::LateUpdate() {
    if (!targetObj_) return;
    const User& user = *User::instance;
    const DateTime& start = *static_cast<const DateTime*>(targetObj_->In(user.userInfo.get()));
    if (start == DateTime()) return;
    // The count begins at the date's whole second.
    const double elapsed = user.GetModServerTime().SecondsSince(start) + start.Millisecond() / 1000.0;
    // Time past the end is clamped: 60 seconds with 75 elapsed gives 0, which empties the text.
    const int remain = std::max(0, SaturateTo<int>(seconds - static_cast<float>(elapsed)));
    // Remain is never negative, so the initial -1 guarantees that the first result is written.
    if (std::exchange(prevRemainTime_, remain) == remain) return;
    text->text = remain > 0 ? TimeHelper::GetTimeString(remain) : "";
}

}  // namespace lantern
