/*
 * Finds out what an action changed by comparing two snapshots of the player's plain fields.
 * SetPlayer or MarkClientUpToDate takes the first and Finish the second, just before it hands the
 * account back to the store.
 */
#include "standin/server/call.h"

namespace lantern::standin {
namespace {

/// The fields that a patch can carry.
Json ScalarFields(const UserInfo& info) {
    using Kind = TypeInfo::Kind;
    Json fields = Json::Object();
    for (const FieldInfo& field : TypeOf<UserInfo>().fields()) {
        const Kind kind = field.type->kind;
        if (kind == Kind::Int || kind == Kind::Double || kind == Kind::String || kind == Kind::DateTime) {
            fields.Set(field.name, WriteJson(*field.type, field.In(&info), DateStyle::WithOffset));
        }
    }
    return fields;
}

}  // namespace

void Call::SetPlayer(Shared<Account> account) {
    player_ = std::move(account);
    MarkClientUpToDate();
}

void Call::MarkClientUpToDate() {
    before_ = ScalarFields(Info());
}

void Call::Finish() {
    if (!player_) return;
    const Json after = ScalarFields(Info());
    Json patch;
    // Walking the older snapshot is what lets Withhold work: a name erased from it is not
    // compared, so its change stays out of the patch.
    for (const auto& [name, old] : before_.Members()) {
        if (after.At(name) != old) patch.Set(name, after.At(name));
    }
    if (!patch.IsNull()) reply.Set("updateUserInfo", std::move(patch));
    accounts.SaveLast(std::move(player_));
}

}  // namespace lantern::standin
