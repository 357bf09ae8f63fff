/*
 * Issues the keys that lead to an account and finds the account behind a key. The player's record
 * holds the dashed form, while the store's "authKey" names are claimed, released and looked up in
 * the form that Bare gives, so both ways must go through it.
 */
#include "standin/server/auth_key.h"

#include <cctype>

#include "engine/core/crypto.h"

namespace lantern::standin {
namespace {

/// Thirty-two, without those that are easily mistaken for each other.
constexpr std::string_view kLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kGroups = 4;
constexpr int kGroupLength = 4;

std::string Bare(std::string_view authKey) {
    std::string bare;
    for (const unsigned char letter : authKey) {
        if (letter != '-' && letter != ' ') bare += static_cast<char>(std::toupper(letter));
    }
    return bare;
}

std::string RandomKey() {
    std::string key;
    for (int group = 0; group < kGroups; ++group) {
        if (group > 0) key += '-';
        // Thirty-two divides the 256 values of a byte evenly, so no letter is likelier than
        // another. Byte 37 leaves 5, which picks '7'.
        for (const unsigned char byte : RandomBytes(kGroupLength)) key += kLetters[byte % kLetters.size()];
    }
    return key;
}

}  // namespace

void IssueAuthKey(Call& call) {
    UserInfo& info = call.Info();
    call.accounts.Release("authKey", Bare(info.authKey));
    do {
        info.authKey = RandomKey();
    } while (!call.accounts.Claim("authKey", Bare(info.authKey), info.userIdx));
}

Shared<Account> AccountOfKey(Call& call, std::string_view authKey) {
    const auto userIdx = call.accounts.Owner("authKey", Bare(authKey));
    return userIdx ? call.accounts.Load(*userIdx) : nullptr;
}

}  // namespace lantern::standin
