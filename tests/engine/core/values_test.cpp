/*
 * Checks the exact results of turning records into JSON and back, formatting numbers, parsing
 * dates and cutting Unicode text. The records nest, ledger over purse over coin, so one conversion
 * passes through enums, maps, nulls and dates together. The tests share these types but no state.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/number_format.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record_json.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

ENUM(Metal, Iron, Gold = 7);

struct Coin {
    Metal metal = Metal::Iron;
    float weight = 0.1F;
    RECORD(Coin, metal, weight)
};

struct Purse {
    std::int64_t id = 0;
    std::string owner = "nobody";
    std::vector<Shared<Coin>> coins;
    OrderedMap<Metal, int> counts;
    std::array<int, 2> pockets{};
    DateTime filled;
    RECORD(Purse, id, owner, coins, counts, pockets, filled)
};

TEST(RecordJson, KeepsOrderExactIdsAndDefaults) {
    // The id is 2^53 + 1, which a double would round to 9007199254740992, so it must stay an
    // integer throughout. Metal 7 and the key "0" are read as numbers but written as Gold and
    // Iron, and the absent weight and pockets keep their initial values.
    const auto purse = FromJson<Purse>(Json::Parse(R"({"id": 9007199254740993, "unknown": 1, "owner": "소녀\n",
        "coins": [{"metal": 7}, null], "counts": {"Gold": 2, "0": 1}, "filled": "2026-12-26T21:30:00+09:00"})"));
    EXPECT_THROW(purse.coins[1]->weight, Error);
    EXPECT_EQ(ToJson(purse).Dump(),
              R"({"id":9007199254740993,"owner":"소녀\n","coins":[{"metal":"Gold","weight":0.1},null],)"
              R"("counts":{"Gold":2,"Iron":1},"pockets":[0,0],"filled":"2026-12-26 21:30:00"})");
}

struct Ledger {
    bool open = true;
    double balance = 0;
    std::optional<int> limit;
    Json note;
    std::vector<Purse> purses;
    RECORD(Ledger, open, balance, limit, note, purses)
};

// Writing text directly and dumping a built Json must agree to the byte. The ledgers hold values
// where the two could part: quotes, a control character, a byte that is not UTF-8, NaN, an absent
// limit and an integer beyond 2^53.
TEST(RecordJson, TextIsWhatTheDocumentGives) {
    Purse odd;
    odd.owner = "\"quoted\\\x01\xFF소녀";
    odd.coins = {MakeShared<Coin>(Coin{Metal::Gold, 1e-7F}), nullptr};
    odd.counts[Metal::Gold] = -3;
    // At -03:30 this is 03:30:00.001 in UTC, still within year one; a positive offset would put
    // the moment before it.
    odd.filled = DateTime::Parse("0001-01-01T00:00:00.001-03:30");
    const Ledger ledgers[] = {
        {},
        {.open = false,
         .balance = 1e300,
         .limit = -7,
         .note = Json::Object({{"k", Json::Array({1.5, nullptr})}}),
         .purses = {Purse{}, odd}},
        {.balance = std::numeric_limits<double>::quiet_NaN(), .note = "메모", .purses = {}},
        {.balance = -0.1, .limit = 0, .note = 9007199254740993},
    };
    for (const Ledger& ledger : ledgers) {
        for (const DateStyle style : {DateStyle::Plain, DateStyle::WithOffset})
            EXPECT_EQ(ToJsonText(ledger, style), ToJson(ledger, style).Dump());
    }
}

TEST(RecordJson, RefusesValuesThatDoNotFit) {
    // Among these, 1e30 overflows the 64-bit id and 3000000000 an int, one pocket is too few for
    // an array of two, and enum names are case-sensitive.
    for (const char* text :
         {R"({"id": "1"})", R"({"id": 1e30})", R"({"coins": [{"metal": "gold"}]})", R"({"pockets": [1]})",
          R"({"pockets": [1, 3000000000]})", R"({"counts": {"Tin": 1}})", R"({"filled": "soon"})", "[]"}) {
        EXPECT_THROW(FromJson<Purse>(Json::Parse(text)), Error) << text;
    }
    // The brackets balance, so it is their depth that gets this refused.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_FALSE(Json::TryParse("{} trailing"));
}

TEST(Json, KeepsOneMemberForARepeatedKeyWithTheLastValue) {
    std::string many = "{";
    // Keys k0 to k19 come twice, so k3 is first 3 and then 23; the later value must win, in the
    // earlier one's place.
    for (int key = 0; key < 40; ++key) many += fmt::format(R"("k{}":{},)", key % 20, key);
    many.back() = '}';
    std::string manyKept = "{";
    for (int key = 0; key < 20; ++key) manyKept += fmt::format(R"("k{}":{},)", key, key + 20);
    manyKept.back() = '}';
    const std::pair<std::string, std::string> cases[] = {
        {R"({"success":false,"success":true})", R"({"success":true})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"x":1},"a":{"y":2}})", R"({"a":{"y":2}})"},
        {R"([{"a":1,"a":null},{"a":[1],"b":0,"a":[]}])", R"([{"a":null},{"a":[],"b":0}])"},
        {many, manyKept},
    };
    for (const auto& [text, kept] : cases) {
        const Json parsed = Json::Parse(text);
        EXPECT_EQ(parsed.Dump(), kept) << text;
        EXPECT_EQ(parsed, parsed) << text;
        EXPECT_EQ(parsed, Json::Parse(kept)) << text;
    }
    Json parsed = Json::Parse(R"({"success":false,"success":true})");
    EXPECT_TRUE(parsed.At("success").AsBool());
    parsed.Erase("success");
    EXPECT_FALSE(parsed.Has("success"));
}

TEST(NumberFormat, GroupsAndRoundsHalvesAwayFromZero) {
    // Halves go away from zero, so -2.5 gives -3 where rounding to even would give -2, and a
    // result of zero loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {FormatGrouped(1234567.5), "1,234,568"},
        {FormatGrouped(-2.5), "-3"},
        {FormatGrouped(999.995, 2), "1,000.00"},
        {FormatGrouped(-0.004, 2), "0.00"},
        {FormatGrouped(0.005, 2), "0.01"},
        {FormatGrouped(0.0004, 1), "0.0"},
        {FormatGrouped(0.5), "1"},
        {FormatGrouped(1e21), "1,000,000,000,000,000,000,000"},
        {FormatFixed(1234.5, 2), "1234.50"},
        {FormatGeneral(3 * 1.1), "3.3"},
        {FormatGeneral(100.0), "100"},
        {FormatGeneral(0.0), "0"},
        {FormatGeneral(-0.0001), "-0.0001"},
        {FormatGeneral(1.5e15), "1.5E+15"},
        {FormatGeneral(1e-5), "1E-05"},
        {FormatGeneral(0.1F), "0.1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(DateTime, ReadsTheUsualFormsAndReachesBackToYearOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-26T21:30:05.1234Z", "2026-12-26T21:30:05.123+00:00"},
        {"2024/2/29 7:05 -0330", "2024-02-29T07:05:00.000-03:30"},
        {"12/26/2026 12:10:00 AM", "2026-12-26T00:10:00.000+09:00"},
        {" 2026-12-26 ", "2026-12-26T00:00:00.000+09:00"},
    };
    // The 540 is an offset in minutes, +09:00, used where the text names none; the first two rows
    // keep their own.
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text, 540).ToIso(), iso);
    for (const char* text : {"", "2026-02-29", "2026-12-26 24:00", "2026-12-26 10:00 +15:00", "2026-12-26x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime().ToString(), "1/1/0001 12:00:00 AM +00:00");
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00.000+00:00");
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());

    const DateTime saturday = DateTime::Parse("2026-12-26T16:00:00Z");
    EXPECT_EQ(saturday.DayOfWeek(), 6);
    // 16:00 UTC is 01:00 on the 27th at +09:00, so the date must be taken after the shift.
    EXPECT_EQ(saturday.ToOffset(540).Date().ToIso(), "2026-12-27T00:00:00.000+09:00");
    EXPECT_THROW(saturday.AddSeconds(1e300), Error);
}

TEST(TextUtil, CountsSixteenBitUnitsAndNeverSplitsAPair) {
    EXPECT_EQ(Utf16Length("a가😀"), 4U);
    // The emoji takes units 2 and 3, so a length of 3 ends inside it and the whole character is
    // left out.
    EXPECT_EQ(Utf16Substring("a가😀b", 0, 3), "a가");
    EXPECT_EQ(Utf16Substring("a가😀b", 2), "😀b");
    // C0 and 80 are replaced one by one, while EA B0, a three-byte character cut short, gives a
    // single mark.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é\xC0\x80\xEA\xB0")), "é\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace lantern
