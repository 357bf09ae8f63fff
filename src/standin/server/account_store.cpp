/*
 * Stores accounts as JSON text in one table and their unique names in another, with a bounded map
 * of parsed accounts in front. Reads try the map first and parse the row only on a miss. Saves
 * write the row and then put the account in the map, with a rollback hook that undoes the map
 * change.
 */
#include "standin/server/account_store.h"

#include "engine/core/crypto.h"

namespace lantern::standin {
namespace {

const Database::Table kAccounts("accounts (userIdx INTEGER PRIMARY KEY, record TEXT)");
const Database::Table kNames("names (kind TEXT, name TEXT, userIdx INTEGER, PRIMARY KEY (kind, name))");

}  // namespace

std::string NewSecret() {
    return EncodeHex(RandomBytes(16));
}

Shared<Account> AccountStore::Create() {
    auto account = MakeShared<Account>();
    UserInfo& info = account->userInfo;
    // The row is inserted first because the database assigns the number. It holds only '{}' until
    // the caller saves the account.
    info.userIdx = database_.Query("INSERT INTO accounts (record) VALUES ('{}') RETURNING userIdx").at(0).at(0).AsInt();
    info.userId = NewSecret();
    Claim("userId", info.userId, info.userIdx);
    return account;
}

Shared<Account> AccountStore::Load(int userIdx) {
    if (const auto found = kept_.find(userIdx); found != kept_.end()) return MakeShared<Account>(found->second.Copy());
    auto account = Read(userIdx);
    if (account) Keep(userIdx, account->Copy());
    return account;
}

Shared<Account> AccountStore::Take(int userIdx) {
    const auto found = kept_.find(userIdx);
    if (found == kept_.end()) return Read(userIdx);
    // Moved out and erased together, so that no emptied account stays in the map.
    auto account = MakeShared<Account>(std::move(found->second));
    kept_.erase(found);
    return account;
}

const Account* AccountStore::Peek(int userIdx) {
    auto found = kept_.find(userIdx);
    if (found == kept_.end()) {
        const auto account = Read(userIdx);
        if (!account) return nullptr;
        Keep(userIdx, std::move(*account));
        // Looked up again because `Keep` inserted the entry. The pointer lasts only until that
        // entry is replaced, taken or evicted.
        found = kept_.find(userIdx);
    }
    return &found->second;
}

Shared<Account> AccountStore::Read(int userIdx) {
    const auto rows = database_.Query("SELECT record FROM accounts WHERE userIdx = ?", {userIdx});
    if (rows.empty()) return nullptr;
    return FromJson<Shared<Account>>(Json::Parse(rows[0][0].AsString()));
}

Shared<Account> AccountStore::LoadByUserId(std::string_view userId) {
    const auto userIdx = Owner("userId", userId);
    return userIdx ? Load(*userIdx) : nullptr;
}

void AccountStore::Save(Account& account) {
    // Writing comes first: it closes the open states into `familyStates`, and `Copy` takes only
    // the record fields.
    Write(account);
    Keep(account.userInfo.userIdx, account.Copy());
}

void AccountStore::SaveLast(Shared<Account> account) {
    // Another holder would see its account emptied by the move below, so a shared one is copied
    // instead.
    if (account.use_count() > 1) return Save(*account);
    Write(*account);
    Keep(account->userInfo.userIdx, std::move(*account));
}

void AccountStore::Write(Account& account) {
    database_.Query("UPDATE accounts SET record = ? WHERE userIdx = ?", {account.SaveText(), account.userInfo.userIdx});
}

void AccountStore::Keep(int userIdx, Account account) {
    // Makes room only for a new number: with 64 kept, a 65th pushes out whichever entry the map
    // lists first. That one is simply read from the database when next needed.
    if (!kept_.contains(userIdx) && kept_.size() >= kKeptAccounts) kept_.erase(kept_.begin());
    auto [entry, added] = kept_.try_emplace(userIdx);
    std::optional<Account> before;
    if (!added) before = std::move(entry->second);
    entry->second = std::move(account);
    // Restores the entry that was replaced, or drops the one that was added.
    database_.OnRollback([this, userIdx, before = std::move(before)] {
        if (before)
            kept_.insert_or_assign(userIdx, *before);
        else
            kept_.erase(userIdx);
    });
}

bool AccountStore::Claim(std::string_view kind, std::string_view name, int userIdx) {
    // A conflict inserts nothing and so returns no row, which makes the check and the claim one
    // step.
    return !database_.Query("INSERT OR IGNORE INTO names VALUES (?, ?, ?) RETURNING 1", {kind, name, userIdx}).empty();
}

std::optional<int> AccountStore::Owner(std::string_view kind, std::string_view name) {
    const auto rows = database_.Query("SELECT userIdx FROM names WHERE kind = ? AND name = ?", {kind, name});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].AsInt());
}

void AccountStore::Release(std::string_view kind, std::string_view name) {
    database_.Query("DELETE FROM names WHERE kind = ? AND name = ?", {kind, name});
}

}  // namespace lantern::standin
