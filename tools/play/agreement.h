#pragma once

#include <string>
#include <vector>

namespace lantern {

class Playthrough;

/// Compares the player's currencies, items, girls, line-ups and collections, and any further fields of `UserInfo`,
/// with the server's account, once no request is under way. Gives one line for each difference.
std::vector<std::string> DifferencesFromServer(Playthrough& game, const std::vector<std::string>& furtherFields = {});

class Json;
/// The same comparison between two of the server's `userInfo` records, such as one account before and after a crash.
std::vector<std::string> AccountDifferences(const Json& before, const Json& after);

}  // namespace lantern
