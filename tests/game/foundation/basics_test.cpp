/*
 * Exercises small helpers: number, time and reward texts, the seeded random generator, list
 * operations, JSON field reading and value checks. The generator is shared static state, so the
 * tests that compare its draws set the seed first. They compare sequences, where one draw too many
 * or too few would shift what follows.
 */
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "game/foundation/rules/dictionary_extensions.h"
#include "game/foundation/rules/fast_list.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/time_helper.h"
#include "game/foundation/rules/tol_reward.h"
#include "game/foundation/rules/value_checker.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ShortTexts, NumbersAreCutToFourDigits) {
    // Below 1000 the number is rounded, so 999.5 already becomes 1.000a; above, digits are cut, so
    // 1999999 stays 1.999b. Each letter stands for another factor of 1000: z is the 26th, at 1e78,
    // and aa follows at 1e81. Infinity is shown as the largest double, about 179.7e306, whose
    // 102nd step is cx.
    const std::pair<double, const char*> cases[] = {{-5, "0"},           {0.49, "0"},          {NAN, "0"},
                                                    {0.5, "1"},          {999.4, "999"},       {999.5, "1.000a"},
                                                    {1005, "1.005a"},    {12345, "12.34a"},    {123456, "123.4a"},
                                                    {1999999, "1.999b"}, {1e15 - 1, "999.9d"}, {0x1p60, "1.152f"},
                                                    {1e24, "1.000h"},    {1e78, "1.000z"},     {1e81, "1.000aa"},
                                                    {1e156, "1.000az"},  {1e159, "1.000ba"},   {INFINITY, "179.7cx"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberHelper::GetNumString(number), text) << number;
}

TEST(ShortTexts, DurationsShowHoursFromOneHourOn) {
    EXPECT_EQ(TimeHelper::GetTimeString(3599), "59:59");
    EXPECT_EQ(TimeHelper::GetTimeString(3600), "01:00:00");
    // Hours run on past 24 and may take three digits.
    EXPECT_EQ(TimeHelper::GetTimeString(360005), "100:00:05");
    EXPECT_EQ(TimeHelper::GetTimeLocalString(59), "00분59초");
    EXPECT_EQ(TimeHelper::GetTimeLocalString(3661), "01시01분01초");
}

TEST(ShortTexts, OnlyGemsAndTicketsWithoutGrowthAreExact) {
    using enum TOLReward::Type;
    // The amount is multiplied by the first argument and by the second raised to the third: 10 * 1
    // * 2^3 = 80. A second argument of 0 means no growth, so 3000 gems times 2 stay an exact 6000.
    EXPECT_EQ(TOLReward(gold, 10).GetRewardText(1, 2, 3, true), "골드 +80");
    EXPECT_EQ(TOLReward(gold, 3000).GetRewardText(1, 0, 0, false), " +3.000a");
    EXPECT_EQ(TOLReward(dia, 3000).GetRewardText(2, 0, 5, true), "보석 +6000");
    EXPECT_EQ(TOLReward(dia, 3000).GetRewardText(2, 1, 5, true), "보석 +6.000a");
    EXPECT_EQ(TOLReward(itemShopTicket, 3).GetRewardText(1.1, 0, 0, false), " +3.3");
    // A type outside the enum has no name to show, even when the name is asked for.
    EXPECT_EQ(TOLReward(static_cast<TOLReward::Type>(77), 1).GetRewardText(1, 1, 1, true), " +1");
}

/// The standard library's twister, loaded with the game's backwards seeding.
std::mt19937 ReferenceTwister(std::uint32_t seed) {
    std::array<std::uint32_t, 625> words;
    // Setting the lowest bit keeps the seed odd. A seed of 0 would otherwise stay 0 through every
    // multiplication.
    std::uint32_t x = seed | 1;
    std::generate(words.rbegin(), words.rend(), [&] { return x *= 69069; });
    // The first product lands in the last of the 625 words, which is left out of the state. The
    // closing 624 is the read position: the block counts as used up, so the first draw generates a
    // new one.
    std::stringstream state(fmt::format("{} 624", fmt::join(words.begin(), words.end() - 1, " ")));
    std::mt19937 twister;
    state >> twister;
    return twister;
}

TEST(RandomMT, DrawsAndRangesMatchTheReferenceOverSeveralBlocks) {
    for (const int seed : {0, 46, -7}) {
        RandomMT::SetSeed(seed);
        EXPECT_EQ(RandomMT::seed(), seed);
        auto reference = ReferenceTwister(seed);
        // The draw is taken as signed, and % keeps the sign of the dividend, so abs brings the
        // result into 0 to divisor - 1.
        const auto remainder = [&](int divisor) { return std::abs(static_cast<std::int32_t>(reference()) % divisor); };
        // Four draws a round make 2000 in all, which passes the 624-word block three times.
        for (int round = 0; round < 500; ++round) {
            ASSERT_EQ(RandomMT::instance.RandomInt(), reference());
            // The upper bound is excluded for integers unless the third argument is true, and
            // included for floats, which move in steps of 1/10000.
            ASSERT_EQ(RandomMT::Range(2, 9), 2 + remainder(7));
            ASSERT_EQ(RandomMT::Range(0, 2, true), remainder(3));
            // In double precision -3.3F would scale to -32999.
            ASSERT_EQ(RandomMT::Range(-5.0F, -3.3F), static_cast<float>(-50000 + remainder(17001)) / 10000);
        }
    }
    EXPECT_EQ(RandomMT::Range(4, 4), 4);
}

TEST(Lists, ShuffleSettlesTheLastSlotFirst) {
    RandomMT::SetSeed(5);
    std::vector expected{0, 1, 2, 3, 4};
    for (const int count : {5, 4, 3, 2}) std::swap(expected[RandomMT::Range(0, count)], expected[count - 1]);
    // This is the fifth draw after the seed, the four swaps having taken one each.
    const auto following = RandomMT::instance.RandomInt();

    RandomMT::SetSeed(5);
    std::vector list{0, 1, 2, 3, 4};
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    // The dictionary's Shuffle returns the keys and must not draw from RandomMT, or the next
    // number would no longer equal following.
    EXPECT_THAT(DictionaryExtensions::Shuffle(OrderedMap<int, int>{{1, 0}, {2, 0}}),
                testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(RandomMT::instance.RandomInt(), following);
}

TEST(Lists, SortIsStableAndSlicesCountFromEitherEnd) {
    std::vector list{21, 12, 20, 11, 3};
    // Only the tens are compared, so 21 stays before 20 and 12 before 11, as they came in.
    ListExtensions::StableSort(list, [](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(list, ElementsAre(3, 12, 11, 21, 20));
    // An end of 0 means up to the end of the list. Negative positions count from the back, and
    // positions outside the list are clamped.
    EXPECT_THAT(ListExtensions::Slice(list, 1, 0), ElementsAre(12, 11, 21, 20));
    EXPECT_THAT(ListExtensions::Slice(list, -2, 99), ElementsAre(21, 20));
    EXPECT_THAT(ListExtensions::Slice(list, -99, -3), ElementsAre(3, 12));
    EXPECT_THAT(ListExtensions::Slice(list, 3, 2), IsEmpty());
    EXPECT_THAT(ListExtensions::Slice(std::vector<int>(), 0, 0), IsEmpty());
}

TEST(Lists, FastListGrowsAndHandsOverItsCapacity) {
    FastList<int> list(4);
    list.AddRange(std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Growing leaves a tenth to spare: 11 places for 10 elements, 22 for 20. A list built from
    // another takes the source's Capacity as its Count, hence 11 and not 10.
    EXPECT_EQ(list.Capacity, 11);
    EXPECT_EQ(FastList<int>(list).Count, 11);
    // The list is its own source here, so growing must not lose the elements still to be read.
    // Removing at 2 until four are left keeps 0, 1, 8, 9.
    list.AddRange(list);
    EXPECT_EQ(list.Capacity, 22);
    while (list.Count > 4) list.RemoveAt(2);
    list.Remove(1);
    list.Reverse();
    EXPECT_EQ(list.ToString(), "9, 8, 0");

    FastList<int> target(3);
    list.CopyTo(target);
    EXPECT_EQ(std::ssize(target.innerArray), target.Capacity);
    target.Add(5);
    EXPECT_THAT(target.ToArray(), ElementsAre(9, 8, 0, 5));
}

TEST(ReplyFields, APresentKeyBeatsTheDefaultAndIntegersSaturate) {
    using Get = JSONObjectExtension;
    // The id is 2^53 + 1, which a double cannot hold, so it must not pass through one. The text
    // "7" gives 0 as an integer: it is neither parsed nor replaced by the default.
    const Json reply = Json::Parse(R"({"none":null,"text":"7","small":-2.9,"huge":1e30,"id":9007199254740993})");
    EXPECT_EQ(Get::GetFieldInt(reply, "missing", 5), 5);
    EXPECT_EQ(Get::GetFieldInt(reply, "text", 5), 0);
    EXPECT_EQ(Get::GetFieldString(reply, "none", "x"), "");
    EXPECT_FALSE(Get::GetFieldBool(reply, "none", true));
    EXPECT_EQ(Get::GetFieldInt(reply, "small"), -2);
    EXPECT_EQ(Get::GetFieldInt(reply, "huge"), INT32_MAX);
    EXPECT_EQ(Get::GetFieldInt64(reply, "huge"), INT64_MAX);
    EXPECT_EQ(Get::GetFieldInt64(reply, "id"), 9007199254740993);
    EXPECT_TRUE(Get::GetFieldArray(reply, "missing", true) && !Get::GetFieldArray(reply, "missing", false));
}

TEST(ValueChecker, EachRuleJudgesBelowEqualAndAbove) {
    // Each group of three holds the verdicts for 1, 2 and 3 against 2. Types 0 to 4 act as >=, <=,
    // ==, > and <, and 5 accepts none of them.
    std::string verdicts;
    for (int type = 0; type <= 5; ++type) {
        for (const float amount : {1.0F, 2.0F, 3.0F})
            verdicts += ValueChecker::Check(static_cast<ValueChecker::CheckType>(type), amount, 2) ? 'y' : '-';
        verdicts += ' ';
    }
    EXPECT_EQ(verdicts, "-yy yy- -y- --y y-- --- ");
}

}  // namespace
}  // namespace lantern
