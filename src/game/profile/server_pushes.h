#pragma once

namespace lantern {

class Json;
struct FieldInfo;

/// Applies what any reply may carry for the profile: "updateUserInfo", "newCharacter" and "newNotice", in that
/// order. One that fails is logged and holds up neither the others nor the reply.
void ApplyServerPushes(const Json& reply);

/// Stores `patch`'s member of the field's name in that field of `record`. A value of another type counts as empty,
/// except that an unreadable date throws. A field that is a collection or a record is logged and left alone.
void PatchField(const FieldInfo& field, void* record, const Json& patch);

}  // namespace lantern
