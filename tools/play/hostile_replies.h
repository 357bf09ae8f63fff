#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// A server gone wrong: it still acts on every request, but spoils some of its replies before the game reads them.
/// It drops keys, gives values another type, puts in extreme numbers and numbers written as texts, and swaps ids
/// for ones that nobody knows, at any depth of the reply. Now and then the whole body is cut short or is no JSON.
/// Its choices follow from its seed alone.
class HostileReplies {
public:
    /// `percent` of the replies are spoiled.
    explicit HostileReplies(unsigned seed, int percent = 35) : random_(seed), percent_(percent) {}

    /// The body as the game is to get it. What was done to it is in `changes`.
    std::string Spoil(std::string_view body);

    /// What the last `Spoil` did, one entry a change, such as "userInfo.gold: 1e+308". Empty when it left it be.
    std::vector<std::string> changes;

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    std::mt19937 random_;
    int percent_;
};

}  // namespace lantern
