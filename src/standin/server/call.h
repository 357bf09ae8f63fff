#pragma once

#include "standin/server/account_store.h"
#include "standin/server/dice.h"
#include "standin/server/request.h"

namespace lantern::standin {

/// One action under way: what was asked, by whom, and the reply so far. When the action returns, the player's
/// account is saved and whatever numbers, texts and dates of it changed go out as "updateUserInfo".
class Call {
public:
    Call(Request request, AccountStore& accounts, Dice& dice, DateTime now)
        : request(std::move(request)), database(accounts.Storage()), accounts(accounts), dice(dice), now(now) {}

    const Request request;
    Database& database;
    /// For other players' accounts, which the action saves itself.
    AccountStore& accounts;
    Dice& dice;
    /// At +09:00.
    const DateTime now;
    Json reply = Json::Object({{"success", true}});

    /// The account that asks.
    Account& Player() const { return *player_; }
    UserInfo& Info() const { return player_->userInfo; }
    /// Who asks, for an action that only reads the account: a polled action has no player, only this.
    const UserInfo& Asker() const { return player_ ? player_->userInfo : reader_->userInfo; }
    /// The owned character at the position that the request's "myCharacterIdx" gives.
    CharacterInfo& Character() const { return *request.Pick("myCharacterIdx", Info().myCharacters); }

    /// Takes numbers, texts, dates, records and lists of them.
    template <class T>
    void Reply(std::string_view key, const T& value) {
        reply.Set(key, ToWire(value));
    }
    /// Adds to the list under `key`.
    template <class T>
    void Append(std::string_view key, const T& value) {
        if (!reply.Has(key)) reply.Set(key, Json::Array());
        reply.Find(key)->Push(ToWire(value));
    }

    /// Keeps a field out of "updateUserInfo", because the client changes it itself.
    void Withhold(std::string_view field) { before_.Erase(field); }

    /// Makes `account` the player's. Only an action that is open to anyone needs to.
    void SetPlayer(Shared<Account> account);
    /// The account that the store lends a polled action, which reads it and changes nothing of it: the call has no
    /// player, so nothing is noted for a patch or saved.
    void SetReader(const Account& account) { reader_ = &account; }
    /// From here on changes are patched; the client learns of the earlier ones another way.
    void MarkClientUpToDate();
    bool HasPlayer() const { return player_ != nullptr; }
    /// Saves the player's account and completes the reply. The call has no player after it.
    void Finish();

private:
    Shared<Account> player_;
    const Account* reader_ = nullptr;
    Json before_;
};

}  // namespace lantern::standin
