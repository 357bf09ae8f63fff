/*
 * Resolves the object's name to a UserInfo field on waking and rewrites the text when an event
 * names that field or the wildcard. Awake writes nothing itself, so the text keeps its scene
 * content until the first announcement.
 */
#include "game/profile/hud/text_ui_binder.h"

#include "engine/core/number_format.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

/// The name that stands for every field.
constexpr std::string_view kAnyMember = "_";

// Reads the field through its type description; the kind decides the cast, so each case must match
// the field's real C++ type. Other kinds, such as lists, give an empty text.
std::string TextOf(const FieldInfo& field, const UserInfo& record) {
    const void* value = field.In(&record);
    switch (field.type->kind) {
        case TypeInfo::Kind::Int: return std::to_string(*static_cast<const int*>(value));
        case TypeInfo::Kind::Double: return FormatGeneral(*static_cast<const double*>(value));
        // Literal keeps markup in a stored text, such as a nickname, from being interpreted.
        case TypeInfo::Kind::String: return Literal(*static_cast<const std::string*>(value));
        case TypeInfo::Kind::DateTime: return static_cast<const DateTime*>(value)->ToString();
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(TextUIBinder);

void TextUIBinder::Awake() {
    targetObj_ = TypeOf<UserInfo>().FindField(Owner().name);
    User::instance->EventUpdateUserInfoInt.Add(this, &TextUIBinder::OnUpdateUserInfoInt);
}

// The event's value is ignored because the field may be a text or a date. The record is read
// instead, so it must be updated before the event is raised.
void TextUIBinder::OnUpdateUserInfoInt(const std::string& memberName, int /*value*/) {
    if (!targetObj_ || (memberName != targetObj_->name && memberName != kAnyMember)) return;
    text->text = TextOf(*targetObj_, *User::instance->userInfo);
}

}  // namespace lantern
