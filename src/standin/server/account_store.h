#pragma once

#include <optional>
#include <unordered_map>

#include "standin/server/account.h"
#include "standin/server/database.h"

namespace lantern::standin {

/// The accounts in the database, and the names that lead to them. The server is the only writer of its database, so
/// the accounts last read or saved are kept parsed, as the database holds them (one that an action takes is kept
/// again when the action saves it); a transaction that is given up takes back what it saved here too.
class AccountStore {
public:
    explicit AccountStore(Database& database) : database_(database) {}

    /// An empty account with a fresh `userIdx` and `userId`.
    Shared<Account> Create();
    /// A copy of its own; none for an unknown number or id.
    Shared<Account> Load(int userIdx);
    Shared<Account> LoadByUserId(std::string_view userId);
    /// The kept account itself rather than a copy, for a caller that ends by saving it with `SaveLast`, as an action
    /// does with its player's. The store keeps nothing of it meanwhile, so a transaction that is given up leaves the
    /// account to be read from the database again. None for an unknown number.
    Shared<Account> Take(int userIdx);
    /// The kept account itself, lent to a caller that only reads it and is done before the store changes again, as a
    /// polled action is. None for an unknown number.
    const Account* Peek(int userIdx);
    void Save(Account& account);
    /// The same for an account that the caller is done with, which is kept without a copy if no one else holds it.
    void SaveLast(Shared<Account> account);

    /// Names are unique within their kind: "nickname", "receipt" and whatever else a family needs.
    /// `Claim` is false when the name is taken, also by the same account.
    bool Claim(std::string_view kind, std::string_view name, int userIdx);
    std::optional<int> Owner(std::string_view kind, std::string_view name);
    void Release(std::string_view kind, std::string_view name);

    Database& Storage() const { return database_; }

private:
    /// Enough for every account that plays on this machine.
    static constexpr std::size_t kKeptAccounts = 64;

    /// Parsed anew from the database.
    Shared<Account> Read(int userIdx);
    void Write(Account& account);
    void Keep(int userIdx, Account account);

    Database& database_;
    std::unordered_map<int, Account> kept_;
};

/// 32 unguessable hexadecimal digits, for ids, keys and tokens.
std::string NewSecret();

}  // namespace lantern::standin
