#include "game/character/rules/character_info.h"
#include "game/character/rules/item_info.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using ForgeActions = ServerTest;

Json Address(int owner, int position) {
    return Json::Object({{"myCharacterIdx", owner}, {"idx", position}});
}

TEST_F(ForgeActions, ARefineKeepsLockedStatsAndTheSumOfTheRest) {
    Join("advanced");
    const auto items = Stored()->userInfo.items;
    const auto position = static_cast<int>(
        std::ranges::find_if(items, [](const auto& item) { return item->grade == 4; }) - items.begin());
    const auto& before = items.at(position)->attributes;
    Accepted("/modifyItem", Address(-1, position).Set("agility", true));

    const auto after = Stored()->userInfo.items.at(position)->attributes;
    const auto sum = [](const auto& options) {
        return options.At(AttributeType::strength) + options.At(AttributeType::intellect) +
               options.At(AttributeType::stamina);
    };
    EXPECT_EQ(after.At(AttributeType::agility), before.At(AttributeType::agility));
    EXPECT_NE(after.At(AttributeType::strength), before.At(AttributeType::strength));
    EXPECT_NEAR(sum(after) / sum(before), 1, 1e-12);

    for (int enchant = 0; enchant < 6; ++enchant) Accepted("/enchantItem", Address(-1, position));
    EXPECT_EQ(Stored()->userInfo.items.at(position)->attributes.size(), 9U);
}

TEST_F(ForgeActions, EveryGateIsCheckedAgain) {
    Join("advanced");
    Accepted("/buyItem", Json::Object({{"idx", 0}}));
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
