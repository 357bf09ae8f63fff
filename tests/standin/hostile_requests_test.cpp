// Requests that a broken or hostile client could send: real ones with keys dropped, types swapped, numbers pushed to
// their limits, unknown ids and other players' credentials. The server must answer each with a well-formed reply and,
// when it refuses, leave the database exactly as it was.
//
// The run is seeded and bounded. The tests run a short one; a long one is
//
//     LANTERN_HOSTILE_SEED=7 LANTERN_HOSTILE_COUNT=20000 build/check/bin/lantern-game-tests --gtest_filter='Hostile*'

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/core/record_json.h"
#include "game/character/rules/artifact_rules.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/rules/calendar.h"
#include "game/profile/rules/chat.h"
#include "standin/server/action.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

// Unset and empty both give the fallback. Text that does not begin with a number, or one beyond
// int, makes `std::stoi` throw, so a mistyped setting fails the test instead of running with
// another seed.
int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoi(text) : fallback;
}

/// Every row of every table, by table.
using Snapshot = std::map<std::string, std::vector<Database::Row>>;

/// The fuzzer's own luck, apart from the server's.
class Luck {
public:
    explicit Luck(std::uint64_t seed) : engine_(seed) {}

    /// From 0 to `count` - 1; 0 when `count` is 0.
    int Below(std::size_t count) { return count == 0 ? 0 : static_cast<int>(engine_() % count); }
    // The shift keeps the upper 53 bits, which a double holds exactly, and the factor brings them
    // into the range from 0 up to but not including 1. Odds of 0 therefore never hit and odds of 1
    // always do.
    bool Chance(double odds) { return static_cast<double>(engine_() >> 11) * 0x1p-53 < odds; }
    // The list must not be empty, as the first element is read even then. The result refers into
    // the list, so with a temporary list it has to be copied within the same statement.
    template <class List>
    const auto& OneOf(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

private:
    // The engine's sequence is fixed by the C++ standard, while the results of the standard
    // distributions are not. Deriving all draws from the raw output lets a seed give the same
    // draws with every library.
    std::mt19937_64 engine_;
};

/// A player of the run, as the fuzzer knows it.
struct Player {
    std::string userId;
    std::string loginKey;
    // The credentials "userIdx", "userId" and "httpToken" that go along with the player's
    // requests. The token is replaced after each accepted login, so this has to follow the server
    // for the player's requests to be accepted.
    Json envelope;
    /// The token of the login before the last one.
    std::string staleToken;
};

/// What a real request is built from.
struct Scene {
    // The scene holds references only, so it must not outlive what it is built from. The tests
    // make one for a single call of a `BodyMaker`.
    Luck& luck;
    const Account& account;
    const std::vector<const Account*>& others;

    const UserInfo& Info() const { return account.userInfo; }
    int CharacterIdx() const { return luck.Below(Info().myCharacters.size()); }
    const CharacterInfo& CharacterAt(int idx) const { return *Info().myCharacters.at(idx); }
    /// The moderator leaves the strong players alone, so that they keep playing.
    std::string NicknameOfAnother() const {
        // Players who have cleared 60 stages or more are left out. If that leaves nobody, the
        // player's own name is used, so `OneOf` does not get an empty list.
        std::vector<std::string> weak;
        for (const Account* other : others) {
            if (other->userInfo.clearedStageNum < 60) weak.push_back(other->userInfo.userNickName);
        }
        return weak.empty() ? Info().userNickName : luck.OneOf(weak);
    }
    // Takes anything that iterates as pairs of id and value, such as a game table, the artifacts
    // or the map from `Pets`. It must have at least one entry.
    template <class Table>
    std::string IdOf(const Table& table) const {
        std::vector<std::string> ids;
        for (const auto& [id, row] : table) ids.push_back(id);
        return luck.OneOf(ids);
    }
    // Keyed by id, like the tables, so that `IdAmong` can draw from the player's pets and from the
    // table in the same way.
    std::map<std::string, int> Pets() const {
        std::map<std::string, int> pets;
        for (const auto& pet : Info().myPets) pets[pet->uniqueId] = pet->upgrade;
        return pets;
    }
    /// A worn item or one in the inventory, as "myCharacterIdx" and "idx".
    Json AnItem() const {
        // A character of -1 means the inventory, which is also used when there are no characters.
        // An empty inventory still gives position 0, a request that has nothing to act on.
        if (luck.Chance(0.5) || Info().myCharacters.empty())
            return Json::Object({{"myCharacterIdx", -1}, {"idx", luck.Below(Info().items.size())}});
        return Json::Object({{"myCharacterIdx", CharacterIdx()}, {"idx", luck.Below(ItemInfo::kSlotCount)}});
    }
};

using BodyMaker = std::function<Json(const Scene&)>;

Json Body(std::initializer_list<Json::Member> members) {
    return Json::Object(members);
}

Json WithCharacter(const Scene& scene, std::initializer_list<Json::Member> members) {
    Json body = Json::Object(members);
    body.Set("myCharacterIdx", scene.CharacterIdx());
    return body;
}

/// A character's adventure or rune, as "myCharacterIdx" and `key`. Mostly one that `fits`, as the client would pick.
/// `fits(character, -1)` gives how many the character has.
template <class Fits>
Json CharacterPart(const Scene& scene, std::string_view key, Fits fits) {
    std::vector<std::pair<int, int>> fitting;
    int count = 0;
    for (int character = 0; character < std::ssize(scene.Info().myCharacters); ++character) {
        // The call with -1 asks for the number of parts and has to come first, because `fits`
        // looks up the part without a check of its own beyond `at`.
        const int parts = fits(scene.CharacterAt(character), -1);
        // The largest number of parts that any character has. The random choice below draws from
        // it, so a part can lie past the end for the chosen character: with 2 and 5 parts,
        // character 0 may be asked for part 4.
        count = std::max<int>(count, parts);
        for (int part = 0; part < parts; ++part) {
            if (fits(scene.CharacterAt(character), part)) fitting.emplace_back(character, part);
        }
    }
    // Four times in five a fitting pair is taken if there is one; otherwise character and part are
    // drawn independently, and the request may well deserve a refusal.
    const auto [character, part] = !fitting.empty() && scene.luck.Chance(0.8)
                                       ? scene.luck.OneOf(fitting)
                                       : std::pair(scene.CharacterIdx(), scene.luck.Below(count));
    return Body({{"myCharacterIdx", character}, {std::string(key), part}});
}

/// Whether the adventure is in `state`; for part -1, how many the character has.
int AdventureIn(const CharacterInfo& character, int part, AdventureState state) {
    // One function answers two questions: a count for a negative part, and 0 or 1 for a real one.
    return part < 0 ? std::ssize(character.adventures) : character.adventures.at(part)->state == state;
}

Json Adventure(const Scene& scene, AdventureState state) {
    Json body = CharacterPart(scene, "adventureIdx", [&](const CharacterInfo& character, int part) {
        return AdventureIn(character, part, state);
    });
    // Set for every adventure request, also for those that are not about claiming runs, as an
    // additional key in them.
    body.Set("completeCount", 1 + scene.luck.Below(3));
    return body;
}

/// An upgraded rune, mostly.
Json Rune(const Scene& scene) {
    return CharacterPart(scene, "idx", [](const CharacterInfo& character, int part) {
        return part < 0 ? std::ssize(character.runes) : character.runes.at(part)->level > 0;
    });
}

/// Mostly one that the account has.
template <class Owned, class Table>
std::string IdAmong(const Scene& scene, const Owned& owned, const Table& table) {
    // Three times in ten the id comes from the whole table, which may still hit one that is owned.
    // With nothing owned the table is the only source.
    return owned.empty() || scene.luck.Chance(0.3) ? scene.IdOf(table) : scene.IdOf(owned);
}

/// A request as the client would send it, for each action, from what the account holds now.
const std::map<std::string_view, BodyMaker>& RealRequests() {
    // Built once. The makers read the scene when they are called, so each body reflects the
    // account at that moment. The fuzz test demands exactly one entry here for every action of the
    // server, so a new action needs a maker too.
    static const std::map<std::string_view, BodyMaker> requests{
        // Logging in, and the clock's own actions.
        {"/newLogin",
         [](const Scene& s) {
             return Body({{"userId", s.Info().userId}, {"loginKey", s.Info().loginKey}});
         }},
        {"/getOffLineReward",
         [](const Scene& s) {
             return Body({{"elapsedTime", 60 + s.luck.Below(86400)}});
         }},
        {"/checkAttendance", [](const Scene&) { return Body({}); }},
        {"/refillBattleTicket",
         [](const Scene& s) {
             return Body({{"completeCount", 1 + s.luck.Below(5)}});
         }},
        {"/calcPVPResult",
         [](const Scene& s) {
             // Uses the day on which the account was last seen, which need not be the day that the
             // test clock shows now.
             return Body({{"pvpNum", PvpDayKey(s.account.lastSeen)}});
         }},
        // Stages and dungeons.
        {"/startStage",
         [](const Scene& s) {
             // From 1 to one past the last cleared stage, so the next new stage can be asked for
             // as well as the old ones.
             return Body({{"currentStageNum", 1 + s.luck.Below(s.Info().clearedStageNum + 1)}});
         }},
        {"/endStage",
         [](const Scene& s) {
             return Body({{"result", s.luck.Below(2)}, {"currentStageNum", s.Info().currentStageNum}});
         }},
        {"/endDungeon",
         [](const Scene& s) {
             // Results of -1, 0 and 1, each as likely as the others.
             return Body({{"result", s.luck.Below(3) - 1},
                          {"currentDungeonNum", 1 + s.luck.Below(s.Info().clearedDungeonNum + 1)}});
         }},
        {"/getDefenseReward",
         [](const Scene& s) {
             return Body({{"rewardIdx", 1 + s.luck.Below(4)}, {"wave", s.luck.Below(30)}});
         }},
        {"/stageRanking",
         [](const Scene& s) {
             return Body({{"rankType", s.luck.Below(4)}});
         }},
        // PVP.
        {"/getPVPDetail", [](const Scene&) { return Body({}); }},
        {"/changePVPList", [](const Scene&) { return Body({}); }},
        {"/buyBattleTicket", [](const Scene&) { return Body({}); }},
        {"/startBattle",
         [](const Scene& s) {
             // One time in five the position is 99, and otherwise 0, 1 or 2.
             return Body({{"idx", s.luck.Chance(0.2) ? 99 : s.luck.Below(3)}});
         }},
        {"/endBattle",
         [](const Scene& s) {
             return Body({{"result", s.luck.Below(2)}, {"clearedWaveNum", s.luck.Below(11)}});
         }},
        {"/pvpRanking",
         [](const Scene& s) {
             return Body({{"rankType", s.luck.Below(2)}});
         }},
        {"/pvpHistory",
         [](const Scene& s) {
             return Body({{"day", s.luck.Below(2)}});
         }},
        // Inventory and talents.
        {"/equipItem",
         [](const Scene& s) {
             return WithCharacter(s, {{"invenIdx", s.luck.Below(s.Info().items.size())}});
         }},
        {"/unequipItem",
         [](const Scene& s) {
             return WithCharacter(s, {{"equipIdx", s.luck.Below(ItemInfo::kSlotCount)}});
         }},
        {"/upgradeItem", [](const Scene& s) { return s.AnItem(); }},
        {"/sellItem", [](const Scene& s) { return s.AnItem(); }},
        {"/inheritItem",
         [](const Scene& s) {
             return WithCharacter(s, {{"idx", s.luck.Below(s.Info().items.size())}});
         }},
        {"/modifyItem",
         [](const Scene& s) {
             Json body = s.AnItem();
             for (const char* lock : {"strength", "agility", "intellect", "stamina"}) {
                 // Seven times in ten the lock is left out; the rest is split evenly between true
                 // and false. A lock that is sent as false is thus tried as well as a missing one.
                 if (s.luck.Chance(0.3)) body.Set(lock, s.luck.Chance(0.5));
             }
             return body;
         }},
        {"/enchantItem", [](const Scene& s) { return s.AnItem(); }},
        {"/buyItem",
         [](const Scene& s) {
             return Body({{"idx", s.luck.Below(s.Info().shopItems.size())}});
         }},
        {"/refreshItemShop",
         [](const Scene& s) {
             return Body({{"price", s.luck.Chance(0.7) ? 1 : 7}});
         }},
        {"/upgradeRune",
         [](const Scene& s) {
             return WithCharacter(s, {{"idx", s.luck.Below(4)}});
         }},
        {"/polishRune", Rune},
        {"/selectRuneOption",
         [](const Scene& s) {
             Json body = Rune(s);
             // Either -1 or a number from 6 to 19.
             body.Set("attributeIdx", s.luck.Chance(0.2) ? -1 : 6 + s.luck.Below(14));
             return body;
         }},
        {"/applyTalent",
         [](const Scene& s) {
             return WithCharacter(s, {{"rankIdx", s.luck.Below(6)}, {"talentIdx", s.luck.Below(3)}});
         }},
        // Adventures.
        {"/startAdventure", [](const Scene& s) { return Adventure(s, AdventureState::Ready); }},
        {"/completeAdventure", [](const Scene& s) { return Adventure(s, AdventureState::Progress); }},
        {"/completeAdventureNow", [](const Scene& s) { return Adventure(s, AdventureState::Progress); }},
        {"/startUpgradeAdventure", [](const Scene& s) { return Adventure(s, AdventureState::Ready); }},
        {"/completeUpgradeAdventure", [](const Scene& s) { return Adventure(s, AdventureState::Upgrade); }},
        {"/upgradeAdventureNow", [](const Scene& s) { return Adventure(s, AdventureState::Upgrade); }},
        // Artifacts.
        {"/createArtifact", [](const Scene&) { return Body({}); }},
        {"/upgradeArtifact",
         [](const Scene& s) {
             return Body({{"uniqueId", IdAmong(s, s.Info().artifacts, ArtifactCsvData::dict)}});
         }},
        {"/evolveArtifact",
         [](const Scene& s) {
             return Body({{"uniqueId", IdAmong(s, s.Info().artifacts, ArtifactCsvData::dict)}});
         }},
        // The product shop.
        {"/buyProduct",
         [](const Scene& s) {
             Json body = Body({{"productId", s.IdOf(ShopCsvData::dict)}});
             // One purchase in five carries no receipt. The others draw from 1000 receipts, so a
             // long run comes across the same one again.
             if (s.luck.Chance(0.8)) body.Set("rawreceipt", fmt::format("receipt-{}", s.luck.Below(1000)));
             if (s.luck.Chance(0.3)) body.Set("useUp", s.luck.Chance(0.5));
             return body;
         }},
        {"/checkRewardAd", [](const Scene&) { return Body({}); }},
        // Mail and chat.
        {"/getMailBox", [](const Scene&) { return Body({}); }},
        {"/confirmMail",
         [](const Scene& s) {
             // An empty mailbox gives number 1, since `OneOf` needs at least one mail to pick
             // from.
             return Body({{"mailIdx", s.account.mails.empty() ? 1 : s.luck.OneOf(s.account.mails).mailIdx}});
         }},
        {"/chat",
         [](const Scene& s) {
             return Body({{"message", s.luck.Chance(0.5) ? "안녕하세요" : "hello"}});
         }},
        {"/chatBlock",
         [](const Scene& s) {
             return Body({{"userNickName", s.NicknameOfAnother()}});
         }},
        {"/chatAllow",
         [](const Scene& s) {
             return Body({{"userNickName", s.NicknameOfAnother()}});
         }},
        {"/gameBlock",
         [](const Scene& s) {
             return Body({{"userNickName", s.NicknameOfAnother()}});
         }},
        {"/gameAllow",
         [](const Scene& s) {
             return Body({{"userNickName", s.NicknameOfAnother()}});
         }},
        {"/chatDatabase/push",
         [](const Scene& s) {
             // The message carries the player's own name and number, because the server refuses
             // one written under another's.
             return Body({{"path", Chat::kWorldPath},
                          {"value", ToJson(Chat{s.Info().userNickName, "반가워요", s.Info().userIdx,
                                                "2026-03-11T12:00:00+09:00"})}});
         }},
        {"/chatDatabase/last",
         [](const Scene& s) {
             return Body({{"path", Chat::kWorldPath}, {"limit", 1 + s.luck.Below(100)}});
         }},
        // Accounts.
        {"/registEmail",
         [](const Scene& s) {
             // Six addresses serve the whole run. Players therefore come to claim one that
             // somebody else has, and "/getKeyByEmail", which draws from the same six, has a fair
             // chance of asking for a registered one.
             return Body({{"mailAddress", fmt::format("player{}@example.com", s.luck.Below(6))}});
         }},
        {"/getAuthKey", [](const Scene&) { return Body({}); }},
        {"/loadData",
         [](const Scene& s) {
             return Body({{"authKey", s.Info().authKey}});
         }},
        {"/loadFromKey",
         [](const Scene& s) {
             return Body({{"authKey", s.Info().authKey}});
         }},
        {"/getKeyByEmail",
         [](const Scene& s) {
             return Body({{"mailAddress", fmt::format("player{}@example.com", s.luck.Below(6))}});
         }},
        {"/changeNick",
         [](const Scene& s) {
             // Twenty names for all players, so that a wanted name is sometimes already taken.
             return Body({{"newNickName", fmt::format("별빛{}", s.luck.Below(20))}});
         }},
        // Characters.
        {"/buyCharacter",
         [](const Scene& s) {
             // Mostly a girl, as the shop offers only girls.
             std::map<std::string, int> girls;
             // Only the ids matter here; the level is merely a value to make the map fit
             // `IdAmong`. Seven times in ten a girl is drawn, and otherwise any row, monsters
             // included.
             for (const auto& [id, row] : CharacterCsvData::dict) {
                 if (!row.isMonster) girls[id] = row.openLevel;
             }
             return Body({{"uniqueId", IdAmong(s, girls, CharacterCsvData::dict)}});
         }},
        {"/upgradeCharacter", [](const Scene& s) { return WithCharacter(s, {}); }},
        {"/evolveCharacter", [](const Scene& s) { return WithCharacter(s, {}); }},
        {"/resetCharacter", [](const Scene& s) { return WithCharacter(s, {}); }},
        {"/getSoulStone", [](const Scene&) { return Body({}); }},
        {"/setTeam",
         [](const Scene& s) {
             std::vector<std::int64_t> ids;
             for (const auto& character : s.Info().myCharacters) ids.push_back(character->characterIdx);
             Json body = Body({{"teamType", s.luck.Below(TeamInfo::kTeamCount)}});
             for (int slot = 1; slot <= 5; ++slot) {
                 // Each slot takes the girl at its own position or the next one, so line-ups with
                 // a repeated girl and proper ones both occur. With six girls or more, shifts of
                 // 0, 0, 1, 1, 1 give positions 0, 1, 3, 4, 5, while 1, 0 at the start puts
                 // position 1 in twice. Without any characters every slot holds 0.
                 const std::int64_t id = ids.empty() ? 0 : ids[(slot - 1 + s.luck.Below(2)) % ids.size()];
                 body.Set(fmt::format("characterIdx{}", slot), id);
             }
             return body;
         }},
        // Pets.
        {"/buyPetFragment",
         [](const Scene& s) {
             return Body({{"uniqueId", s.IdOf(PetCsvData::dict)},
                          {"count", s.luck.Chance(0.5) ? 1 : 10},
                          {"type", s.luck.Below(2)}});
         }},
        {"/lottoPet", [](const Scene&) { return Body({}); }},
        {"/upgradePet",
         [](const Scene& s) {
             return Body({{"uniqueId", IdAmong(s, s.Pets(), PetCsvData::dict)}});
         }},
        {"/changePetSelect",
         [](const Scene& s) {
             return Body({{"uniqueId", IdAmong(s, s.Pets(), PetCsvData::dict)}, {"count", s.luck.Chance(0.5) ? 1 : 5}});
         }},
    };
    return requests;
}

/// Numbers at and past every limit that a field could have. Those that a `Json` cannot hold are raw texts.
const std::vector<Json>& ExtremeNumbers() {
    // Many entries sit on both sides of a limit, such as the largest int and one more. 2^53 + 1 is
    // the first whole number that a double cannot hold: read through a double it turns into 2^53,
    // which shows where a number loses its value on the way. The entries without a marker at the
    // end stay texts that merely look like numbers.
    static const std::vector<Json> numbers{
        0,
        -1,
        1,
        2,
        3,
        5,
        7,
        10,
        99,
        100,
        1000,
        std::numeric_limits<int>::max(),
        std::int64_t{std::numeric_limits<int>::max()} + 1,
        std::numeric_limits<int>::min(),
        std::int64_t{std::numeric_limits<int>::min()} - 1,
        (std::int64_t{1} << 53) + 1,
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        1e308,
        -1e308,
        0x1p63,
        -0x1p63,
        0x1p64,
        0x1p53,
        0.5,
        -0.5,
        1.0,
        1e-300,
        5e-324,
        -0.0,
        1e15,
        1e20,
        86400.5,
        "@raw:1e400",
        "@raw:-1e400",
        "@raw:18446744073709551615",
        "@raw:18446744073709551616",
        "@raw:-9223372036854775809",
        "@raw:123456789012345678901234567890",
        "@raw:1e-400",
        "@raw:NaN",
        "@raw:Infinity",
        "NaN",
        "Infinity",
        "-1",
        "1e308",
        "0x10",
        "",
    };
    return numbers;
}

const std::vector<Json>& OtherTypes() {
    // Some pairs differ in type alone, such as 1 and "1", or an empty array and an empty object,
    // so code that mixes them up is reached too.
    static const std::vector<Json> values{nullptr,
                                          true,
                                          false,
                                          "1",
                                          "가",
                                          1,
                                          1.5,
                                          Json::Array(),
                                          Json::Object(),
                                          Json::Array({1, 2}),
                                          Json::Object({{"a", 1}}),
                                          Json::Array({Json::Object()})};
    return values;
}

// Built anew for every call, as one text's length depends on luck: 70,000 characters one time in
// ten and 2,000 otherwise. The text with a null character needs its length of 3 spelled out,
// because construction from a plain literal would stop after the "a".
std::vector<Json> StrangeTexts(Luck& luck) {
    return {
        "",
        " ",
        "unknown",
        "Warrior",
        std::string(257, 'a'),
        std::string(luck.Chance(0.1) ? 70'000 : 2'000, 'x'),
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one long text, split to fit the line
        "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자"
        "차카타파하가나다라마바사아자차카타파하",
        std::string("a\0b", 3),
        "line\nbreak",
        "\t",
        "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀",
        "../../../../etc/passwd",
        "%s%s%n",
        "'; DROP TABLE accounts; --",
        " 별빛 ",
        "1e308",
    };
}

/// Where a value sits in a body: in an object under a key, or in an array at a position.
struct Place {
    // Points into the body itself, so adding or removing a key there can leave it dangling. An
    // array item has an empty key.
    Json* value;
    Json* container;
    std::string key;
};

// Lists a value before what lies inside it. The root is not a place of its own, so a mutation
// cannot replace the whole body, and an empty object yields no places.
void CollectPlaces(Json& node, std::vector<Place>& places) {
    if (node.IsObject()) {
        for (auto& [key, member] : node.Members()) {
            places.push_back({&member, &node, key});
            CollectPlaces(member, places);
        }
    } else if (node.IsArray()) {
        for (Json& item : node.Items()) {
            places.push_back({&item, &node, {}});
            CollectPlaces(item, places);
        }
    }
}

/// Replaces the markers of `ExtremeNumbers` with the raw texts that they stand for.
std::string WithRawNumbers(std::string text) {
    // For {"idx":"@raw:1e400"} the search stops at the quote before the marker. The 6 characters
    // of the quote and "@raw:" are dropped together with the closing quote, which leaves
    // {"idx":1e400}. Each turn removes one marker, so the loop ends.
    for (std::size_t at; (at = text.find("\"@raw:")) != std::string::npos;) {
        const std::size_t end = text.find('"', at + 1);
        text.replace(at, end + 1 - at, text.substr(at + 6, end - at - 6));
    }
    return text;
}

class HostileRequests : public ServerTest {
protected:
    // The reply that stands for an unexpected failure. It has the form of a refusal, so the check
    // for well-formed replies has to rule it out by its text.
    static constexpr std::string_view kInternalError = "서버에 문제가 생겼습니다.";

    void SetUp() override {
        // The order matters: `players[3]` becomes the moderator, and `Edit` then changes the
        // player who joined last, `players[4]`. The credentials test uses 2 and 3.
        for (const char* preset : {"new", "stage20", "advanced", "advanced", "advanced"}) {
            Join(preset);
            players.push_back({userId, loginKey, envelope, {}});
        }
        // A moderator, so that the moderators' commands run too.
        server.Run(players[3].userId, [](Call& call) { call.Info().devGrade = 1; });
        // One so rich that prices never stop it and every purse is near its limit.
        Edit([](UserInfo& info) {
            for (double* amount : {&info.gold, &info.ingot, &info.artifactFragment, &info.runeCoin}) *amount = 1e300;
            // A margin of 100 below the largest int: a gain of 100 still fits, and 101 would
            // overflow. Both small and large rewards are thus tried at the edge.
            for (int* count : {&info.dia, &info.stone, &info.highStone, &info.itemShopTicket, &info.resetTicket,
                               &info.petLottoTicket, &info.petSelectTicket})
                *count = std::numeric_limits<int>::max() - 100;
            // And near the next step of each collection.
            for (const auto& pet : info.myPets) {
                // With fragments in plenty and one upgrade to go, a single request brings the pet
                // to its maximum and the next one has to deal with it.
                pet->fragmentCount = std::numeric_limits<int>::max() - 100;
                pet->upgrade = GameConst::PetMaxUpgrade - 1;
            }
            // One level below the grade's limit, so that one upgrade opens the way to evolving,
            // which a short run would hardly reach from level 1.
            for (const auto& [id, artifact] : info.artifacts) artifact->level = ArtifactMaxLevel(artifact->grade) - 1;
        });
    }

    Snapshot TakeSnapshot() {
        Snapshot snapshot;
        server.Run({}, [&](Call& call) {
            // The tables are read from SQLite's own catalogue, so a table added later is compared
            // without a change here.
            for (const auto& row :
                 call.database.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
                const std::string& table = row.at(0).AsString();
                // Ordered by rowid, so that equal contents give equal snapshots. A table's name
                // cannot be a bound parameter, hence the quoted identifier.
                snapshot[table] = call.database.Query(fmt::format("SELECT * FROM \"{}\" ORDER BY rowid", table));
            }
        });
        return snapshot;
    }

    // Goes by the position of the columns: the first is the account's number and the second its
    // record as text. Reordering the table's columns would break this.
    static std::map<std::int64_t, std::string> AccountRows(const Snapshot& snapshot) {
        std::map<std::int64_t, std::string> rows;
        for (const auto& row : snapshot.at("accounts")) rows[row.at(0).AsInt64()] = row.at(1).AsString();
        return rows;
    }

    /// The names that each account holds.
    static std::map<std::int64_t, std::vector<Database::Row>> NameRows(const Snapshot& snapshot) {
        std::map<std::int64_t, std::vector<Database::Row>> rows;
        // The third column is the number of the account that holds the name; an account without
        // names gets no entry.
        for (const auto& row : snapshot.at("names")) rows[row.at(2).AsInt64()].push_back(row);
        return rows;
    }

    /// The account that the envelope's three credentials all name, if any.
    static std::optional<std::int64_t> Presenter(const Json& body,
                                                 const std::map<std::int64_t, const Account*>& accounts) {
        // The number is compared as a double, so a body with 3.0 names account 3, while the text
        // "3" names none. The id and the token must match in type and content. Callers pass the
        // accounts as they were before the request, since a login replaces the token.
        const Json* userIdx = body.IsObject() ? body.Find("userIdx") : nullptr;
        if (!userIdx || !userIdx->IsNumber()) return std::nullopt;
        for (const auto& [idx, account] : accounts) {
            if (userIdx->AsDouble() == static_cast<double>(idx) && body.Find("userId") &&
                *body.Find("userId") == Json(account->userInfo.userId) && body.Find("httpToken") &&
                *body.Find("httpToken") == Json(account->userInfo.httpToken))
                return idx;
        }
        return std::nullopt;
    }

    // Looks into objects and arrays to any depth. Values that are not numbers pass; infinity and
    // NaN do not, as JSON has no way to write them.
    static bool IsFinite(const Json& value) {
        if (value.IsObject())
            return std::ranges::all_of(value.Members(), [](const auto& m) { return IsFinite(m.second); });
        if (value.IsArray()) return std::ranges::all_of(value.Items(), IsFinite);
        return !value.IsNumber() || std::isfinite(value.AsDouble());
    }

    /// Mutates a real body into a hostile one, as text.
    std::string Mutate(Luck& luck, Json body, const Player& self, const std::vector<const Account*>& others) {
        // One to three changes, each made to the result of the one before, so a later one can also
        // overwrite an earlier one.
        const int mutations = 1 + luck.Below(3);
        for (int count = 0; count < mutations; ++count) {
            // Collected again for every mutation, because the one before may have moved or removed
            // what the pointers refer to.
            std::vector<Place> places;
            CollectPlaces(body, places);
            if (places.empty()) break;
            const Place& place = luck.OneOf(places);
            // Nine equally likely draws, of which extreme numbers take two; the default stands for
            // 8.
            switch (luck.Below(9)) {
                case 0:
                    // A member of an object is removed. An array item has no key to erase by, so
                    // it becomes null instead.
                    place.container->IsObject() ? place.container->Erase(place.key) : void(*place.value = nullptr);
                    break;
                case 1: *place.value = luck.OneOf(OtherTypes()); break;
                case 2:
                case 3: *place.value = luck.OneOf(ExtremeNumbers()); break;
                case 4: *place.value = luck.OneOf(StrangeTexts(luck)); break;
                case 5: {
                    // Another player's credential, or a stale or made-up one.
                    const Player& other = luck.OneOf(players);
                    const char* key = luck.OneOf(std::array{"userIdx", "userId", "httpToken"});
                    // The value is taken from under the same key, so it has the right type and
                    // differs only in whose it is. The draw covers all players, so it may also be
                    // the sender's own.
                    Json value = other.envelope.At(key);
                    // The later draw wins: a made-up secret one time in ten, the stale token in 18
                    // of 100 cases, and the drawn player's value in the other 72. Both can also
                    // land under "userIdx", where a text does not belong.
                    if (luck.Chance(0.2)) value = self.staleToken;
                    if (luck.Chance(0.1)) value = NewSecret();
                    body.Set(key, value);
                    break;
                }
                case 6:
                    // Adds the key where the body lacks it and overwrites it where it exists, so
                    // actions also meet keys that they do not know.
                    body.Set(luck.OneOf(std::array{"userIdx", "idx", "uniqueId", "value", "extra"}),
                             luck.OneOf(ExtremeNumbers()));
                    break;
                // Whole numbers from -1000 to 999, near the small positions and counts of real
                // requests.
                case 7: *place.value = Json(static_cast<std::int64_t>(luck.Below(2000)) - 1000); break;
                default: {
                    // What only another player owns: a character, a mail, a name or a key.
                    if (others.empty()) break;
                    const Account& other = *luck.OneOf(others);
                    std::vector<Json> theirs{other.userInfo.userIdx, other.userInfo.userNickName,
                                             other.userInfo.authKey, other.userInfo.email};
                    for (const auto& character : other.userInfo.myCharacters) theirs.push_back(character->characterIdx);
                    for (const MailInfo& mail : other.mails) theirs.push_back(mail.mailIdx);
                    *place.value = luck.OneOf(theirs);
                    break;
                }
            }
        }
        // The markers are ordinary strings until now, so they can be swapped for raw numbers only
        // in the finished text.
        std::string text = WithRawNumbers(body.Dump());
        // Now and then the text itself is broken.
        switch (luck.Below(40)) {
            // Cuts the text anywhere, from nothing at all to all but its last character. Together
            // the broken forms take 5 of 40 draws.
            case 0: return text.substr(0, luck.Below(text.size()));
            case 1: return std::string(200, '[') + std::string(200, ']');
            case 2: return luck.OneOf(std::array{"", "null", "[]", "\"x\"", "1e400", "{\"userIdx\":}", "\xff\xfe"});
            case 3:
                // Replaces the closing brace to append a second "userIdx", so the text can hold
                // the same key twice. The markers of raw numbers have been resolved already and
                // stay plain strings here.
                return text.substr(0, text.size() - 1) + ",\"userIdx\":" + luck.OneOf(ExtremeNumbers()).Dump() + "}";
            // Half of a surrogate pair, an escape that stands for no character by itself.
            case 4: return text.substr(0, text.size() - 1) + ",\"bad\":\"\\ud800\"}";
            default: return text;
        }
    }

    // In the order of `SetUp`. The envelopes change during a run, as logins hand out new tokens.
    std::vector<Player> players;
};

// Each step may move the clock, takes a snapshot, picks a player and an action, sends the real or
// the mutated body and takes a second snapshot. A refusal has to leave both snapshots equal. After
// an accepted request, the step looks at the patch, at who changed, and at what happens when the
// same request comes again. The result decides what the next step is likely to try.
TEST_F(HostileRequests, EveryActionAnswersWellAndARefusalChangesNothing) {
    const int seed = EnvironmentNumber("LANTERN_HOSTILE_SEED", 1);
    const int count = EnvironmentNumber("LANTERN_HOSTILE_COUNT", 1000);
    Luck luck(seed);
    // The server's luck gets the same seed as the fuzzer's, so the seed and the request number in
    // a fault are enough to come back to it.
    server.SetSeed(seed);

    // Checked in both directions: an action without a maker would go untested, and a maker without
    // an action would spend requests on a path that does not exist.
    for (const auto& [path, action] : Action::All()) EXPECT_TRUE(RealRequests().contains(path)) << path;
    for (const auto& [path, maker] : RealRequests()) EXPECT_TRUE(Action::All().contains(path)) << path;

    std::vector<std::string_view> paths;
    for (const auto& [path, maker] : RealRequests()) paths.push_back(path);
    std::map<std::string_view, int> accepted;
    // Each account as stored, and as read.
    std::map<std::int64_t, std::pair<std::string, Account>> parsed;
    // What a player does after an accepted action, more often than not.
    const std::map<std::string_view, std::string_view> sequels{
        {"/startStage", "/endStage"},
        {"/getPVPDetail", "/startBattle"},
        {"/startBattle", "/endBattle"},
        {"/startAdventure", "/completeAdventure"},
        {"/startUpgradeAdventure", "/completeUpgradeAdventure"},
        {"/completeUpgradeAdventure", "/upgradeAdventureNow"},
        {"/getAuthKey", "/loadData"},
        {"/registEmail", "/getKeyByEmail"},
        {"/checkAttendance", "/getMailBox"},
        {"/getMailBox", "/confirmMail"},
        {"/refreshItemShop", "/buyItem"},
        {"/buyItem", "/equipItem"},
    };
    // These go on with the same body until they are refused, and then try the next step.
    const std::map<std::string_view, std::string_view> climbs{
        {"/upgradeCharacter", "/evolveCharacter"}, {"/upgradeArtifact", "/evolveArtifact"},
        {"/upgradePet", "/changePetSelect"},       {"/upgradeRune", "/polishRune"},
        {"/upgradeItem", "/enchantItem"},
    };
    struct Next {
        // The follow-up belongs to the same player, since it builds on what that player's last
        // request did.
        int who;
        std::string_view path;
        // Without a body, one is made from the account as it then is; with one, that body is sent
        // again unchanged.
        std::optional<Json> body;
    };
    std::optional<Next> next;
    int faults = 0;
    const auto fault = [&](int step, std::string_view path, const std::string& text, const std::string& what) {
        ADD_FAILURE() << "seed " << seed << ", request " << step << ", " << path << " " << text.substr(0, 300) << ": "
                      << what;
        // True for the first 19 faults. The twentieth gives false, which ends the run, so one
        // broken rule does not flood the output.
        return ++faults < 20;
    };

    for (int step = 1; step <= count; ++step) {
        // Up to ten minutes at a time lets runs and upgrades ripen; the rarer whole day lets daily
        // limits start over.
        if (luck.Chance(0.3)) Pass(1 + luck.Below(600));
        if (luck.Chance(0.01)) Pass(86400);

        // Taken after the clock has moved, so the difference to the second snapshot is the work of
        // the request alone.
        const Snapshot before = TakeSnapshot();
        for (const auto& [idx, record] : AccountRows(before)) {
            auto& [text, account] = parsed[idx];
            // An account is parsed again only when its stored text has changed, which for most
            // accounts and steps it has not. The assignment remembers the new text and hands it to
            // the parser in one go.
            if (text != record) account = FromJson<Account>(Json::Parse(text = record));
        }
        std::map<std::int64_t, const Account*> accounts;
        for (const auto& [idx, known] : parsed) accounts.emplace(idx, &known.second);

        // A planned follow-up is taken seven times in ten and dropped otherwise, so sequences are
        // also broken off halfway.
        const bool follows = next.has_value() && luck.Chance(0.7);
        const int who = follows ? next->who : luck.Below(players.size());
        Player& self = players[who];
        // The account as it was before this request. It is not refreshed within the step, which
        // the later checks rely on when they look for the old secrets.
        const Account& account = *accounts.at(self.envelope.At("userIdx").AsInt64());
        std::vector<const Account*> others;
        for (const auto& [idx, other] : accounts) {
            if (idx != account.userInfo.userIdx) others.push_back(other);
        }
        std::string_view path = follows ? next->path : luck.OneOf(paths);
        // Two in a hundred of the freely chosen requests go to a path that resembles a real one or
        // is none at all.
        if (!follows && luck.Chance(0.02))
            path = luck.OneOf(std::array{"", "/", "/newLogin/", "//newLogin", "/NEWLOGIN", "/chatDatabase", "/../chat",
                                         "/chatDatabase/push/", "/newLogin?userId=", "/\xff"});
        // An unknown path gets another action's body.
        Json body = follows && next->body ? *next->body
                                          : RealRequests().at(RealRequests().contains(path) ? path : luck.OneOf(paths))(
                                                Scene{luck, account, others});
        // Cleared after player, path and body have been taken from it, so a follow-up runs once
        // unless this step plans another.
        next.reset();
        for (const auto& [key, value] : self.envelope.Members()) {
            // Only fills in what the maker left out, so credentials that are part of the action's
            // own body stay as they are.
            if (!body.Has(key)) body.Set(key, value);
        }
        // Follow-ups are sent unspoiled, as a mutation would mostly break the sequence. Of the
        // other requests, two in five are honest.
        const bool honest = follows || luck.Chance(0.4);
        const std::string text = honest ? body.Dump() : Mutate(luck, body, self, others);

        // The keys come from a small pool, so that each comes again, with the same request and with others.
        const std::string requestKey = luck.Chance(0.3) ? fmt::format("\"k{}\"", luck.Below(6)) : "";
        // Has to exist before the request is handled, so that errors which the server catches on
        // the way are still reported below.
        ContainedErrors contained;
        const Json reply = server.Handle(path, text, requestKey);
        const Snapshot after = TakeSnapshot();
        // Combined with &= instead of &&, so that `fault` is called for every problem and all of
        // them are reported.
        bool goOn = true;
        for (const std::string& error : contained.Take()) goOn &= fault(step, path, text, "contained error: " + error);

        const Json* success = reply.Find("success");
        // The order of the conditions guards those after them: "success" is looked at only once it
        // is known to exist, and "failReason" only once it is a string. Writing the reply out and
        // parsing it must give the same value again.
        const bool wellFormed = reply.IsObject() && success && success->IsBool() && IsFinite(reply) &&
                                Json::Parse(reply.Dump()) == reply &&
                                (success->AsBool() ? !reply.Has("failReason")
                                                   : reply.Has("failReason") && reply.At("failReason").IsString() &&
                                                         !reply.At("failReason").AsString().empty() &&
                                                         reply.At("failReason").AsString() != kInternalError);
        if (!wellFormed) goOn &= fault(step, path, text, "ill-formed reply " + reply.Dump().substr(0, 300));

        // A reply without "success" counts as a refusal, so it may not have changed anything
        // either.
        if (!success || !success->AsBool()) {
            if (after != before) goOn &= fault(step, path, text, "a refusal changed the database");
            if (honest && climbs.contains(path)) {
                // "/upgradePet" has no count but its next step, "/changePetSelect", needs one. The
                // other steps are sent the extra key too.
                if (!body.Has("count")) body.Set("count", 1);
                next = {who, climbs.at(path), body};
            }
            if (!goOn) break;
            continue;
        }
        ++accepted[path];

        // Only the account whose credentials were shown changes.
        const auto parsed = Json::TryParse(text);
        // Text that does not parse becomes a null value, in which `Presenter` finds no
        // credentials.
        const Json sent = parsed ? *parsed : Json();
        // Throws for a path that is no action, so a malformed path that was accepted fails the
        // test here.
        const Action& action = *Action::All().at(path);
        // A patch names fields of the player's record, and a polled reply carries no push.
        if (const Json* patch = reply.Find("updateUserInfo")) {
            // Every key of the patch has to be a field of `UserInfo`; the values are not looked
            // at.
            const bool known = patch->IsObject() && std::ranges::all_of(patch->Members(), [](const auto& member) {
                                   return TypeOf<UserInfo>().FindField(member.first) != nullptr;
                               });
            if (!known || action.access == Access::Poll)
                goOn &= fault(step, path, text, "a wrong patch " + patch->Dump().substr(0, 300));
        }
        if (action.access == Access::Poll && (reply.Has("newCharacter") || reply.Has("newNotice")))
            goOn &= fault(step, path, text, "a push on a polled reply");
        std::optional<std::int64_t> owner = Presenter(sent, accounts);
        // A login shows other credentials than the three of the envelope, so its owner is taken
        // from the reply.
        if (path == "/newLogin" && reply.Has("userInfo")) owner = reply.At("userInfo").At("userIdx").AsInt64();
        if (action.access != Access::Anyone && !owner) goOn &= fault(step, path, text, "accepted without credentials");
        const auto accountsAfter = AccountRows(after);
        const auto namesBefore = NameRows(before);
        const auto namesAfter = NameRows(after);
        const std::string replyText = reply.Dump();
        // Covers "/chatBlock", "/chatAllow", "/gameBlock" and "/gameAllow", which are meant to
        // change another account. "/chat" and "/chatDatabase" do not match, because after "/chat"
        // an upper-case A or B has to follow.
        const bool moderates = path.starts_with("/chatB") || path.starts_with("/chatA") || path.starts_with("/game");
        for (const auto& [idx, record] : AccountRows(before)) {
            // Throws if the account's row is gone, so an accepted request cannot delete an account
            // unnoticed.
            const std::string& now = accountsAfter.at(idx);
            if (now != record) {
                const auto reread = FromJson<Account>(Json::Parse(now));
                // Reading the stored text and saving it again has to give the very same text; a
                // field lost or altered on the way would show here.
                if (Account(reread).Save().Dump() != now)
                    goOn &= fault(step, path, text, fmt::format("account {} does not read back as stored", idx));
            }
            // An empty owner equals no number, so without shown credentials every account has to
            // be unchanged, except after a moderator's command.
            if (idx == owner || moderates) continue;
            const auto names = [&, idx = idx](const auto& all) {
                // An account without names has no entry, so it counts as an empty list and can be
                // compared before and after.
                return all.contains(idx) ? all.at(idx) : std::vector<Database::Row>{};
            };
            if (now != record || names(namesBefore) != names(namesAfter))
                goOn &= fault(step, path, text, fmt::format("account {} changed without its credentials", idx));
            // Its secrets stay its own, unless its key was shown.
            const UserInfo& theirs = accounts.at(idx)->userInfo;
            // The login key and the token from before the request. Searching the whole reply as
            // text also finds them in a nested record or inside a message.
            for (const std::string* secret : {&theirs.loginKey, &theirs.httpToken}) {
                if (replyText.find(*secret) != std::string::npos && text.find(theirs.authKey) == std::string::npos)
                    goOn &= fault(step, path, text, fmt::format("account {}'s secret was given away", idx));
            }
        }
        if (!goOn) break;

        // Sent again under its key, as after a lost reply, it is answered alike and changes nothing.
        if (!requestKey.empty() && action.access != Access::Poll) {
            // A fresh snapshot, so that the repeat is measured against the state that the first
            // answer left. Polled actions are left out of this rule.
            const Snapshot answered = TakeSnapshot();
            const Json again = server.Handle(path, text, requestKey);
            if (again != reply || TakeSnapshot() != answered)
                goOn &= fault(step, path, text, "answered anew: " + again.Dump().substr(0, 300));
        }

        // Without a key, a request that pays once is refused when it comes again.
        const ShopCsvData* product =
            path == "/buyProduct" ? ShopCsvData::dict.Find(body.At("productId").AsString()) : nullptr;
        // A product is bought once per request only if it costs cash; those paid from the game's
        // purses may be bought again with the same body.
        const bool once = path == "/endStage" || path == "/endBattle" || path == "/confirmMail" ||
                          path == "/checkAttendance" || path == "/getOffLineReward" ||
                          (product && product->priceType == ShopCsvData::PriceType::cash);
        // Limited to honest requests, because only then is `body`, from which the product was
        // read, what was really sent.
        if (honest && once) {
            const Snapshot paid = TakeSnapshot();
            const Json again = server.Handle(path, text);
            if (again.At("success").AsBool() || TakeSnapshot() != paid)
                goOn &= fault(step, path, text, "paid twice: " + again.Dump().substr(0, 300));
        }
        if (!goOn) break;

        // Later assignments win over earlier ones. A climb repeats its request until it is
        // refused, and the refusal branch above then moves on to the next step.
        if (sequels.contains(path)) next = {who, sequels.at(path), {}};
        if (honest && climbs.contains(path)) next = {who, path, body};
        // A block is followed by the matching permission with the same nickname; otherwise blocked
        // players would pile up and have their requests refused for the rest of the run.
        if (honest && path.ends_with("Block")) next = {who, path == "/gameBlock" ? "/gameAllow" : "/chatAllow", body};

        // The player's envelope follows its logins.
        if (path == "/newLogin" && reply.Has("userInfo")) {
            for (Player& player : players) {
                // Matched by the number in the reply and not by who sent the request, since a
                // mutated login may have logged in somebody else.
                if (player.envelope.At("userIdx") != reply.At("userInfo").At("userIdx")) continue;
                // The old token has to be saved before the next line replaces it; mutations later
                // use it as the stale one.
                player.staleToken = player.envelope.At("httpToken").AsString();
                player.envelope.Set("httpToken", reply.At("userInfo").At("httpToken"));
            }
        }
    }

    std::string never;
    for (const std::string_view path : paths) {
        // Printed and not treated as a fault, because a short run cannot be expected to have every
        // action accepted.
        if (!accepted.contains(path)) never += fmt::format(" {}", path);
    }
    int acceptedCount = 0;
    for (const auto& [path, times] : accepted) acceptedCount += times;
    std::cout << "seed " << seed << ": " << count << " requests, " << acceptedCount << " accepted, " << accepted.size()
              << " of " << paths.size() << " actions accepted at least once; never:" << never << "\n";
}

// Sends every action that needs credentials once for each way of spoiling them, and then the open
// actions with wrong keys of their own. Each request has to be refused without a trace in the
// database, and the first group has to be refused because of the envelope.
TEST_F(HostileRequests, NoAccountIsReadOrChangedWithoutItsCredentials) {
    Luck luck(1);
    Player& self = players[2];
    const Player& other = players[3];
    // `Login` works on the fixture's own fields, which still belong to the player who joined last
    // in `SetUp`.
    userId = self.userId;
    loginKey = self.loginKey;
    // Copied before the login, which replaces it; from then on it is the token of a session that
    // has ended.
    const std::string staleToken = self.envelope.At("httpToken").AsString();
    Login();
    self.envelope = envelope;
    // Refers into the envelope, so it is taken after the new one has been assigned. The changes
    // below touch copies of it and leave it as it is.
    const Json& token = self.envelope.At("httpToken");
    const Json& ownIdx = self.envelope.At("userIdx");

    // Each entry spoils a complete and valid body. Adding 2^32 to the number leaves its lower 32
    // bits alone, so a server that cut it to an int would take it for the player's own; the added
    // half catches one that drops the fraction.
    const std::pair<const char*, std::function<void(Json&)>> breaks[] = {
        {"no userIdx", [](Json& body) { body.Erase("userIdx"); }},
        {"no userId", [](Json& body) { body.Erase("userId"); }},
        {"no token", [](Json& body) { body.Erase("httpToken"); }},
        {"an empty token", [](Json& body) { body.Set("httpToken", ""); }},
        {"a null token", [](Json& body) { body.Set("httpToken", nullptr); }},
        {"the last login's token", [&](Json& body) { body.Set("httpToken", staleToken); }},
        {"a made-up token", [](Json& body) { body.Set("httpToken", NewSecret()); }},
        {"the token in capitals",
         [&](Json& body) {
             std::string upper = token.AsString();
             for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
             body.Set("httpToken", upper);
         }},
        {"another's token", [&](Json& body) { body.Set("httpToken", other.envelope.At("httpToken")); }},
        {"another's number", [&](Json& body) { body.Set("userIdx", other.envelope.At("userIdx")); }},
        {"another's id", [&](Json& body) { body.Set("userId", other.envelope.At("userId")); }},
        {"another's number and id",
         [&](Json& body) {
             body.Set("userIdx", other.envelope.At("userIdx"));
             body.Set("userId", other.envelope.At("userId"));
         }},
        {"the number as text", [&](Json& body) { body.Set("userIdx", fmt::format("{}", ownIdx.AsInt64())); }},
        {"the number past 32 bits",
         [&](Json& body) { body.Set("userIdx", ownIdx.AsInt64() + (std::int64_t{1} << 32)); }},
        {"the number with a fraction", [&](Json& body) { body.Set("userIdx", ownIdx.AsDouble() + 0.5); }},
    };
    // Any other reason would mean that the action had gone past the envelope and begun to look at
    // its own fields.
    const auto refusedByEnvelope = [](const std::string& reason) {
        return reason == "로그인이 필요합니다." || reason == "duplicateConnect" ||
               std::ranges::any_of(std::array{"(userIdx)", "(userId)", "(httpToken)"},
                                   [&](const char* key) { return reason == fmt::format("{} {}", kBadRequest, key); });
    };

    for (const auto& [path, action] : Action::All()) {
        if (action->access == Access::Anyone) continue;
        const Snapshot before = TakeSnapshot();
        // Read anew for each action, from the same snapshot that the replies are then held to.
        const auto stored = FromJson<Account>(Json::Parse(AccountRows(before).at(ownIdx.AsInt64())));
        for (const auto& [what, change] : breaks) {
            SCOPED_TRACE(fmt::format("{} with {}", path, what));
            Json body = RealRequests().at(path)(Scene{luck, stored, {}});
            // Overwrites what the maker has set, unlike the fuzz test, so that every credential is
            // right until the next line spoils it.
            for (const auto& [key, value] : self.envelope.Members()) body.Set(key, value);
            change(body);
            const Json reply = server.Handle(path, body.Dump());
            // A reply without a reason is shown as "accepted", which the predicate rejects and the
            // failure message prints.
            EXPECT_PRED1(refusedByEnvelope, reply.Has("failReason") ? reply.At("failReason").AsString() : "accepted");
            EXPECT_TRUE(TakeSnapshot() == before);
        }
    }

    // The actions that anyone may ask for need the credential that they are about.
    const Json otherKey =
        server.Run(other.userId, [](Call& call) { call.Reply("key", call.Info().authKey); }).At("key");
    // The logins pair one player's id with another's key or leave the key out, empty it or wrap it
    // in an array. The keys for "/loadFromKey" include a real one with its first character missing
    // and one with a character too many, so a comparison of parts is not enough.
    const std::pair<std::string_view, Json> strangers[] = {
        {"/newLogin", Json::Object({{"userId", self.userId}, {"loginKey", other.loginKey}})},
        {"/newLogin", Json::Object({{"userId", other.userId}, {"loginKey", self.loginKey}})},
        {"/newLogin", Json::Object({{"userId", self.userId}, {"loginKey", ""}})},
        {"/newLogin", Json::Object({{"userId", self.userId}})},
        {"/newLogin", Json::Object({{"userId", self.userId}, {"loginKey", Json::Array({self.loginKey})}})},
        {"/loadFromKey", Json::Object({{"authKey", ""}})},
        {"/loadFromKey", Json::Object({{"authKey", "----"}})},
        {"/loadFromKey", Json::Object({{"authKey", otherKey.AsString().substr(1)}})},
        {"/loadFromKey", Json::Object({{"authKey", otherKey.AsString() + "2"}})},
        {"/loadFromKey", Json::Object({})},
        {"/getKeyByEmail", Json::Object({{"mailAddress", "nobody@example.com"}})},
        {"/getKeyByEmail", Json::Object({{"mailAddress", ""}})},
    };
    for (const auto& [path, fields] : strangers) {
        SCOPED_TRACE(fmt::format("{} {}", path, fields.Dump()));
        Json body = fields;
        // A build number that the server still takes, so that the refusal comes from the
        // credential and not from the client's age.
        body.Set("buildNum", GameServer::kOldestBuild);
        const Snapshot before = TakeSnapshot();
        const Json reply = server.Handle(path, body.Dump());
        EXPECT_FALSE(reply.At("success").AsBool());
        EXPECT_FALSE(reply.Has("loginKey") || reply.Has("userInfo"));
        EXPECT_TRUE(TakeSnapshot() == before);
    }
    // Holds for the whole test: none of the refused requests may have left an outbox in the
    // server's folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/outbox"));
}

}  // namespace
}  // namespace lantern::standin
