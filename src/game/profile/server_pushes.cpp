/*
 * Writes profile changes carried by a server reply into the user. Patched members are matched by
 * name to the reflected fields of UserInfo, stored by PatchField according to the field's kind,
 * and then announced if they are numbers. Each patched member, the new character and the notice
 * run in a Contain of their own, so a failure stays with the part that caused it.
 */
#include "game/profile/server_pushes.h"

#include "engine/core/log.h"
#include "engine/core/record_json.h"
#include "engine/core/text_util.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/modes/rules/dungeon_info.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

using Kind = TypeInfo::Kind;

// Tries the text as it stands, then with its first letter in upper case, so "rare" also finds a
// member named "Rare". Empty or unknown text leaves the old value.
void PatchEnum(const EnumNames& names, void* value, std::string text) {
    if (text.empty()) return;
    auto member = names.Find(text);
    if (!member) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes outside ASCII can be.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        member = names.Find(text);
    }
    if (member) SetEnumValue(value, *member);
}

void PatchUserInfo(const Json& patch) {
    if (!patch.IsObject()) return;
    User& user = *User::instance;
    for (const Json::Member& member : patch.Members()) {
        const std::string& name = member.first;
        const FieldInfo* field = TypeOf<UserInfo>().FindField(name);
        // Names that UserInfo does not have are skipped without a log entry.
        if (!field) continue;
        Contain("the server's patch of " + name, [&] {
            PatchField(*field, user.userInfo.get(), patch);
            UserInfo& info = *user.userInfo;
            // The bound is applied again after every patched field, and before the events, so
            // listeners see a value within it.
            info.clearedDungeonNum = DungeonInfo::BoundCleared(info.clearedDungeonNum);
            const void* value = field->In(user.userInfo.get());
            // Only Double and Int fields are announced; the other kinds change without an event.
            if (field->type->kind == Kind::Double)
                user.InvokeEventUpdateUserInfoDouble(name, *static_cast<const double*>(value));
            if (field->type->kind == Kind::Int)
                user.InvokeEventUpdateUserInfoInt(name, *static_cast<const int*>(value));
        });
    }
}

void TakeInCharacter(const Json& record) {
    User& user = *User::instance;
    const auto character = MakeShared<CharacterInfo>(FromJson<CharacterInfo>(record));
    // A record without a character object would break everything that walks the owned characters.
    if (!user.GetAttrByUniqueId(character->uniqueId)) throw Error("there is no character \"{}\"", character->uniqueId);
    // The record must be in the list first, because InitAttr works by position: with four records
    // it gets 3.
    user.userInfo->AddMyCharacter(character);
    user.InitAttr(static_cast<int>(user.userInfo->myCharacters.size()) - 1);
    if (!user.userInfo->EnlistNewestCharacter()) return;
    // This lookup needs the binding that InitAttr has just made. Every team's members gain the
    // same character object.
    for (auto& members : user.myTeamAttrs) members.push_back(user.GetAttrByCharacterIdx(character->characterIdx));
}

}  // namespace

// The casts rely on the field's kind, so `record` must point to an object of the type that
// declares the field.
void PatchField(const FieldInfo& field, void* record, const Json& patch) {
    void* value = field.In(record);
    const std::string_view name = field.name;
    switch (field.type->kind) {
        case Kind::Double: *static_cast<double*>(value) = JSONObjectExtension::GetFieldNumber(patch, name); break;
        case Kind::Int: *static_cast<int*>(value) = JSONObjectExtension::GetFieldInt(patch, name); break;
        case Kind::String: *static_cast<std::string*>(value) = JSONObjectExtension::GetFieldString(patch, name); break;
        case Kind::DateTime: *static_cast<DateTime*>(value) = FromJson<DateTime>(patch.At(name)); break;
        case Kind::Float: *static_cast<float*>(value) = JSONObjectExtension::GetFieldFloat(patch, name); break;
        // A number outside the 64-bit range is held at the nearest limit: 1e19 becomes the largest
        // int64.
        case Kind::Int64:
            *static_cast<std::int64_t*>(value) =
                SaturateTo<std::int64_t>(JSONObjectExtension::GetFieldNumber(patch, name));
            break;
        case Kind::Bool: *static_cast<bool*>(value) = JSONObjectExtension::GetFieldBool(patch, name); break;
        case Kind::Char:
            // Only the first decoded character is kept; empty text leaves the field as it was.
            if (const auto text = DecodeUtf8(JSONObjectExtension::GetFieldString(patch, name)); !text.empty()) {
                *static_cast<char16_t*>(value) = static_cast<char16_t>(text[0]);
            }
            break;
        case Kind::Enum: PatchEnum(*field.type->names, value, JSONObjectExtension::GetFieldString(patch, name)); break;
        default: LogError("Not support type : {}", field.type->key->name);
    }
}

void ApplyServerPushes(const Json& reply) {
    if (const Json* patch = reply.Find("updateUserInfo")) PatchUserInfo(*patch);
    if (const Json* record = reply.Find("newCharacter")) {
        Contain("the server's new character", [&] { TakeInCharacter(*record); });
    }
    if (const Json* record = reply.Find("newNotice")) {
        Contain("the server's new notice",
                [&] { User::instance->SetNewNotice(FromJson<std::optional<TOLNotice>>(*record)); });
    }
}

}  // namespace lantern
