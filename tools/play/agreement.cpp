/*
 * Lists where the game's idea of the player and the server's record differ, or where two server
 * records do. Both records first go through `Comparable`, which puts them into one form and
 * removes what may differ by right. `Compare` then walks the chosen fields of both in step and
 * adds one line for each difference, with the path that leads there. For a running game, the
 * comparison has to wait until the client has nothing left to send.
 */
#include "play/agreement.h"

#include "engine/core/record_json.h"
#include "game/character/attribute_container.h"
#include "game/profile/user.h"
#include "play/playthrough.h"
#include "play/scripted_http.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

// Top-level keys of the user record. Others are left out unless the caller of
// `DifferencesFromServer` names them.
constexpr const char* kFields[] = {"gold",
                                   "dia",
                                   "stone",
                                   "highStone",
                                   "ingot",
                                   "artifactFragment",
                                   "runeCoin",
                                   "itemShopTicket",
                                   "battleTicket",
                                   "resetTicket",
                                   "defenseTicket",
                                   "petLottoTicket",
                                   "petSelectTicket",
                                   "dungeonTicket",
                                   "items",
                                   "myCharacters",
                                   "myTeams",
                                   "myPets",
                                   "artifacts"};

/// The two sides may add the same amounts in another order.
bool AboutEqual(double left, double right) {
    // The tolerance grows with the amounts: at 1e12 a gap of 500 passes, as up to 1000 is allowed.
    // Against zero nothing but zero passes.
    return std::abs(left - right) <= 1e-9 * std::max(std::abs(left), std::abs(right));
}

/// How a difference names the two sides.
struct Sides {
    const char* ours = "the game";
    const char* theirs = "the server";
};

// Recurses through objects and arrays and reports at the leaves, such as "gold: the game has 10,
// the server 12". Values of different types count as leaves too and are printed whole.
void Compare(const std::string& path, const Json& ours, const Json& theirs, std::vector<std::string>& differences,
             Sides sides = {}) {
    if (ours.IsObject() && theirs.IsObject()) {
        // A key that one side lacks is compared as null, so a missing key and an explicit null
        // agree. The second loop takes only the keys that `ours` lacks, or shared ones would be
        // reported twice.
        for (const auto& [key, value] : ours.Members())
            Compare(fmt::format("{}.{}", path, key), value, theirs.Has(key) ? theirs.At(key) : Json(), differences,
                    sides);
        for (const auto& [key, value] : theirs.Members()) {
            if (!ours.Has(key)) Compare(fmt::format("{}.{}", path, key), Json(), value, differences, sides);
        }
    } else if (ours.IsArray() && theirs.IsArray()) {
        const auto& [left, right] = std::tie(ours.Items(), theirs.Items());
        // With unequal lengths one line is enough: after an entry too many, each later index could
        // differ as well.
        if (left.size() != right.size())
            return differences.push_back(
                fmt::format("{}: {} has {} entries, {} {}", path, sides.ours, left.size(), sides.theirs, right.size()));
        for (std::size_t index = 0; index < left.size(); ++index)
            Compare(fmt::format("{}[{}]", path, index), left[index], right[index], differences, sides);
    } else {
        // Two integers must match exactly. The tolerance applies once at least one of the two
        // numbers is not an integer.
        const bool amounts = ours.IsNumber() && theirs.IsNumber() && !(ours.IsInteger() && theirs.IsInteger());
        if (amounts ? !AboutEqual(ours.AsDouble(), theirs.AsDouble()) : ours != theirs)
            differences.push_back(
                fmt::format("{}: {} has {}, {} {}", path, sides.ours, ours.Dump(), sides.theirs, theirs.Dump()));
    }
}

/// What the player is shown. Only the order within a line-up means anything.
Json Comparable(const Json& userInfo) {
    // Passing both records through the same struct gives them the same set of keys and the same
    // number types before they are compared.
    auto info = FromJson<UserInfo>(userInfo);
    info.gold = info.GetGold();
    info.ingot = info.GetIngot();
    // The sort has to be stable: it brings the teams into one order but keeps the members of each
    // as they were. (1,a), (0,b), (1,c) becomes (0,b), (1,a), (1,c).
    std::ranges::stable_sort(info.myTeams, {}, &TeamInfo::teamType);
    // Each side stamps an adventure's start by its own clock.
    for (const auto& character : info.myCharacters) {
        for (const auto& adventure : character->adventures) adventure->startTime = adventure->startUpgradeTime = {};
    }
    return ToJson(info);
}

/// The game reads `myTeams` at the login, and from then on keeps its line-ups as lists of characters.
std::vector<TeamInfo> CurrentLineUps() {
    std::vector<TeamInfo> members;
    for (int team = 0; team < TeamInfo::kTeamCount; ++team) {
        for (const auto& member : User::instance->myTeamAttrs.at(team))
            members.push_back({team, member->characterInfo()->characterIdx});
    }
    return members;
}

}  // namespace

std::vector<std::string> DifferencesFromServer(Playthrough& game, const std::vector<std::string>& furtherFields) {
    if (!User::instance || !User::instance->loaded) throw Error("the player has not logged in");
    constexpr double kLongestSync = 15;
    // Gold or ingots still waiting to be synced, or a request still on its way, would show up as
    // differences that the next reply settles.
    game.WaitUntil(kLongestSync, [&] {
        const UserInfo& info = *User::instance->userInfo;
        return game.Http().IsIdle() && info.goldForSync == 0 && info.ingotForSync == 0;
    });

    const UserInfo& info = *User::instance->userInfo;
    // Replaces the line-ups from the login with the current ones, or each change of team since
    // then would be reported.
    const Json ours = Comparable(ToJson(info).Set("myTeams", ToJson(CurrentLineUps())));
    const Json theirs = Comparable(game.Server().ReadAccount(info.userId).At("userInfo"));
    std::vector<std::string> fields(std::begin(kFields), std::end(kFields));
    fields.insert(fields.end(), furtherFields.begin(), furtherFields.end());
    std::vector<std::string> differences;
    for (const std::string& field : fields) Compare(field, ours.At(field), theirs.At(field), differences);
    return differences;
}

std::vector<std::string> AccountDifferences(const Json& before, const Json& after) {
    const Json left = Comparable(before);
    const Json right = Comparable(after);
    std::vector<std::string> differences;
    // Both sides are server records here, so their own `myTeams` is compared and the lines say
    // "before" and "after".
    for (const char* field : kFields) Compare(field, left.At(field), right.At(field), differences, {"before", "after"});
    return differences;
}

}  // namespace lantern
