/*
 * Drives the item shop, refining, enchanting and runes through requests. Most tests put hand-made
 * items or a set purse into the account, send a request and compare the stored item with the one
 * before it. The refine tests also parse the preview that a player is shown and hold the server's
 * result to its bounds. Primary stats are handled by index from strength to stamina, and the same
 * index serves base values, locks and request keys.
 */
#include <numeric>
#include <regex>
#include <set>

#include "game/character/rules/account_stats.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/item_info.h"
#include "game/equipment/rules/item_prices.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using ForgeActions = ServerTest;

// An owner of -1 means the inventory; otherwise it is a character's position. The rune requests
// use the same two keys, with the rune's position as "idx".
Json Address(int owner, int position) {
    return Json::Object({{"myCharacterIdx", owner}, {"idx", position}});
}

TEST_F(ForgeActions, ARefineNeverLowersALockedStatAndKeepsTheSum) {
    Join("advanced");
    const auto items = Stored()->userInfo.items;
    // The first item of grade 4. Without one the position equals the size, and `at` below throws
    // instead of testing some other item.
    const auto position = static_cast<int>(
        std::ranges::find_if(items, [](const auto& item) { return item->grade == 4; }) - items.begin());
    const auto& before = items.at(position)->attributes;
    Accepted("/modifyItem", Address(-1, position).Set("agility", true));

    const auto after = Stored()->userInfo.items.at(position)->attributes;
    const auto sum = [](const auto& options) {
        return options.At(AttributeType::strength) + options.At(AttributeType::agility) +
               options.At(AttributeType::intellect) + options.At(AttributeType::stamina);
    };
    EXPECT_GE(after.At(AttributeType::agility), before.At(AttributeType::agility));
    EXPECT_NE(after.At(AttributeType::strength), before.At(AttributeType::strength));
    // Compared as a ratio, so the tolerance is relative and rounding in large values does not
    // matter.
    EXPECT_NEAR(sum(after) / sum(before), 1, 1e-12);

    for (int enchant = 0; enchant < 6; ++enchant) Accepted("/enchantItem", Address(-1, position));
    EXPECT_EQ(Stored()->userInfo.items.at(position)->attributes.size(), 9U);
}

/// The primary stat at `index`, from strength to stamina.
AttributeType Primary(int index) {
    // Relies on the four primary stats being consecutive enumerators: index 0 is strength and 3 is
    // stamina.
    return static_cast<AttributeType>(ToInt(AttributeType::strength) + index);
}

/// An inventory item of `grade` whose primary options have the given base values, from strength on; it lacks those
/// of value 0.
Shared<ItemInfo> Item(int grade, const std::vector<double>& primaries) {
    auto item = MakeShared<ItemInfo>();
    item->level = 3;
    item->grade = grade;
    item->attributes[AttributeType::attack] = 40;
    for (int index = 0; index < std::ssize(primaries); ++index) {
        // A value of 0 leaves the attribute out instead of storing a zero, so {4, 0, 0, 6} makes
        // an item with strength and stamina and a gap between them.
        if (primaries[index] != 0) item->attributes[Primary(index)] = primaries[index];
    }
    item->SetValues();
    return item;
}

/// The bounds of each line of the refine preview, as the player reads them.
std::vector<std::pair<double, double>> PreviewBounds(ItemInfo item, const std::array<bool, 4>& locks) {
    item.SetValues();
    UserStats ones;
    // With every stat at 1 the numbers in the text can be compared directly with the item's base
    // values.
    ones.fill(1);
    std::vector<std::pair<double, double>> bounds;
    for (const std::string& line : item.GetModifyDescs(locks, ones)) {
        std::smatch match;
        // The range has to end the line: "+[2~7]" gives the bounds 2 and 7.
        EXPECT_TRUE(std::regex_search(line, match, std::regex(R"(\+\[(\d+)~(\d+)\]$)"))) << line;
        bounds.emplace_back(std::stod(match[1]), std::stod(match[2]));
    }
    return bounds;
}

TEST_F(ForgeActions, ARefineGivesEveryOptionAValueInThePreviewedRange) {
    struct Case {
        int grade;
        std::vector<double> primaries;
        std::array<bool, 4> locks;
    };
    // Values and locks share their index, and locks that a case does not list are false: {3, 5}
    // with {true, false} locks strength and leaves agility free.
    const Case cases[] = {
        {2, {3, 5}, {false, false}},
        {2, {3, 5}, {true, false}},
        {2, {3, 5}, {false, true}},
        {2, {1, 6}, {true, false}},
        {3, {2, 4, 7}, {false, false, false}},
        {3, {2, 4, 7}, {true, false, true}},
        {3, {2, 4, 7}, {false, true, false}},
        {4, {2, 3, 4, 5}, {false, false, false, false}},
        {4, {2, 3, 4, 5}, {true, true, true, false}},
        {4, {2, 3, 4, 5}, {false, true, false, true}},
        // Options with gaps between them, whose locks are not the first ones.
        {2, {4, 0, 0, 6}, {false, false, false, true}},
        {2, {0, 5, 3, 0}, {false, false, true, false}},
        {3, {3, 0, 4, 6}, {true, false, false, true}},
    };
    Join("advanced");
    for (const auto& [grade, primaries, locks] : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << grade << " locks " << testing::PrintToString(locks));
        Edit([&](UserInfo& info) {
            // A new item and full purses for each case, so no case depends on the refines of
            // another.
            info.items = {Item(grade, primaries)};
            info.gold = 1e9;
            info.dia = 100000;
        });
        Json body = Address(-1, 0);
        for (int stat = 0; stat < std::ssize(locks); ++stat) {
            if (locks.at(stat)) body.Set(EnumName(Primary(stat)), true);
        }
        const bool anyLocked = std::ranges::find(locks, true) != locks.end();
        std::vector<double> start;
        // The zeros are dropped so that the start has the same form as the `values` gathered
        // below. It goes into `seen` first, which makes a size of 2 mean that at least one refine
        // gave something new.
        std::ranges::copy_if(primaries, std::back_inserter(start), [](double base) { return base != 0; });
        std::set<std::vector<double>> seen{start};
        for (int refine = 0; refine < 12; ++refine) {
            const auto before = Stored()->userInfo;
            // Taken from the stored item before the refine, since each refine changes the bounds
            // of the next.
            const auto bounds = PreviewBounds(*before.items.at(0), locks);
            // A locked stat can climb until nothing is left to move. With {1, 6} and strength
            // locked, strength may reach 6; agility then holds the single point it must keep, and
            // both ranges shrink to one value.
            if (std::ranges::all_of(bounds, [](const auto& bound) { return bound.first == bound.second; })) {
                // The locked options took every point: there is nothing left to deal.
                Refused("/modifyItem", body);
                break;
            }
            Accepted("/modifyItem", body);
            const auto after = Stored()->userInfo;
            // Any lock switches the price from gold to gems, so exactly one of the two purses
            // changes.
            EXPECT_EQ(before.dia - after.dia, anyLocked ? ItemLockedModifyPrice(*before.items.at(0)) : 0);
            EXPECT_EQ(before.gold == after.gold, anyLocked);

            std::vector<double> values;
            for (const auto& [attribute, base] : after.items.at(0)->attributes) {
                // Attack is no primary stat and has no line in the preview; skipping it keeps
                // `values` and `bounds` in step.
                if (attribute == AttributeType::attack) continue;
                values.push_back(base);
                // What the lock toggles promise, whatever the preview says.
                const double least = locks.at(ToInt(attribute) - ToInt(AttributeType::strength))
                                         ? before.items.at(0)->attributes.At(attribute)
                                         : 1;
                EXPECT_GE(base, least) << EnumName(attribute);
            }
            ASSERT_EQ(values.size(), bounds.size());
            for (std::size_t line = 0; line < values.size(); ++line) {
                EXPECT_GE(values[line], bounds[line].first) << "line " << line;
                EXPECT_LE(values[line], bounds[line].second) << "line " << line;
            }
            // The bases start as whole numbers, so the sums are compared exactly: 2 + 4 + 7 has to
            // stay 13 through every refine.
            EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0.0),
                      std::accumulate(primaries.begin(), primaries.end(), 0.0));
            seen.insert(values);
        }
        EXPECT_GE(seen.size(), 2U) << "the refines hardly change the item";
    }
}

TEST_F(ForgeActions, ARefineWithNothingToDealIsRefused) {
    Join("advanced");
    // Every option keeps at least one point. {1, 1} has none to spare, and in {1, 4, 2} locking
    // agility and intellect holds 6 of the 7 points, which leaves strength its one.
    Edit([](UserInfo& info) { info.items = {Item(2, {1, 1}), Item(3, {1, 4, 2})}; });
    const std::pair<int, std::vector<const char*>> cases[] = {
        {0, {}},
        {0, {"strength"}},
        {1, {"agility", "intellect"}},
        {1, {"strength", "agility", "intellect"}},
    };
    for (const auto& [position, locks] : cases) {
        Json body = Address(-1, position);
        for (const char* lock : locks) body.Set(lock, true);
        Refused("/modifyItem", body);
    }
    // With agility alone locked, 3 points remain for strength and intellect, which can be dealt in
    // more than one way.
    Accepted("/modifyItem", Address(-1, 1).Set("agility", true));
}

TEST_F(ForgeActions, TheShelfHoldsTheBestGearThatSixWinsOrATenthOfThePurseBuy) {
    Join("advanced");
    // Six wins of stage 60 buy level 40; the girls are at level 60, and the shelf sells no higher.
    const struct {
        double gold;
        int lowest, highest;
    } cases[] = {{0, 39, 40}, {1e19, 56, 57}, {1e30, 59, 60}};
    for (const auto& [gold, lowest, highest] : cases) {
        Edit([gold](UserInfo& info) { info.gold = gold; });
        Accepted("/refreshItemShop", Json::Object({{"price", 1}}));
        const auto account = Stored();
        const auto& shelf = account->userInfo.shopItems;
        // Compares by level but yields the items themselves; the shelf must not be empty.
        const auto [low, high] = std::ranges::minmax(shelf, {}, [](const auto& item) { return item->level; });
        EXPECT_GE(low->level, lowest) << gold;
        EXPECT_LE(high->level, highest) << gold;
    }
}

TEST_F(ForgeActions, EveryGateIsCheckedAgain) {
    Join("advanced");
    Accepted("/buyItem", Json::Object({{"idx", 0}}));
    // At this level the second girl's rune 3 is still closed, while rune 2 can be upgraded, as the
    // end of the test shows.
    Edit([](UserInfo& info) { info.myCharacters[1]->level = 38; });
    const std::pair<const char*, Json> cases[] = {
        {"/buyItem", Json::Object({{"idx", 0}})},
        {"/refreshItemShop", Json::Object({{"price", 7}})},
        {"/refreshItemShop", Json::Object({{"price", 0}})},
        {"/modifyItem", Address(-1, 0)},
        {"/enchantItem", Address(-1, 0)},
        {"/upgradeRune", Address(1, 3)},
        {"/polishRune", Address(0, 3)},
        {"/selectRuneOption", Address(0, 3).Set("attributeIdx", 6)},
    };
    for (const auto& [path, body] : cases) Refused(path, body);
    Accepted("/upgradeRune", Address(1, 2));
    Refused("/selectRuneOption", Address(1, 2).Set("attributeIdx", 1));
}

}  // namespace
}  // namespace lantern::standin
