#pragma once

#include <map>
#include <memory>

#include "engine/core/record_json.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/rules/user_info.h"

namespace lantern::standin {

/// All that the server knows of one player: what the client gets at login, and what only the server keeps.
struct Account {
    UserInfo userInfo;
    std::vector<MailInfo> mails;
    std::int64_t lastMailIdx = 0;
    /// A blocked account is answered with "gameBlock".
    bool blocked = false;
    DateTime lastSeen;
    /// The seconds away that no offline reward has paid for yet.
    double unpaidAbsence = 0;
    /// Midnight of the last day that was settled, and the last PVP day that was.
    DateTime settledDay;
    int settledPvpNum = 0;
    /// The stored form of every `State`.
    Json familyStates = Json::Object();
    RECORD(Account, userInfo, mails, lastMailIdx, blocked, lastSeen, unpaidAbsence, settledDay, settledPvpNum,
           familyStates)

    /// What a family of actions keeps for itself: any `RECORD` with a `static constexpr auto kKey = "pvp"`.
    /// It starts at its defaults and is saved with the account.
    template <class T>
    T& State() {
        OpenState& state = openStates_[T::kKey];
        if (!state.value) {
            const Json* stored = familyStates.Find(T::kKey);
            state = {&TypeOf<T>(), std::make_shared<T>(stored ? FromJson<T>(*stored) : T{})};
        }
        return *static_cast<T*>(state.value.get());
    }

    /// The record as it is stored.
    Json Save();
    /// An account that shares no record with this one. States opened since the last `Save` are left out.
    Account Copy() const;

private:
    struct OpenState {
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> value;
    };

    std::map<std::string, OpenState> openStates_;
};

/// A record or a date as the server writes it: dates carry their offset.
template <class T>
Json ToWire(const T& value) {
    return ToJson(value, DateStyle::WithOffset);
}

}  // namespace lantern::standin
