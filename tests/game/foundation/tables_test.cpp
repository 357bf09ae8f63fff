/*
 * Tests the way from an encrypted file to loaded tables: CSV splitting, cell conversion,
 * decryption, and what the loaders fill in or reject. The table tests write their files into a
 * temporary folder, encrypted with a key of their own, and call the real loaders. Content root,
 * key and tables are global, so the fixture swaps them for each test and puts root and key back
 * afterwards. A table that is absent makes a load return false, while damaged data and senseless
 * cells throw.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "platform/files.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using Rows = std::vector<CsvReader::Row>;

TEST(CsvText, SeparatorsCountOnlyBeforeAnEvenNumberOfQuotes) {
    // A separator followed by an odd number of quotes is plain text, so in the last case the
    // single quote pulls two line breaks into the header. Backslashes are dropped, doubled quotes
    // stay doubled, cells beyond the header are ignored, and of two columns with the same name the
    // later wins. A line break at the end adds a row that has only the first column.
    const std::pair<const char*, Rows> cases[] = {
        {"a,b", {}},
        {"a,b\n\"x,\ny\",\"p\"\"q\"", {{{"a", "x,\ny"}, {"b", "p\"\"q"}}}},
        {"a,b\r\n x\\y\\,z,extra\n\r1", {{{"a", " xy"}, {"b", "z"}}, {{"a", "1"}}}},
        {"a,b\r1,2\n", {{{"a", "1"}, {"b", "2"}}, {{"a", ""}}}},
        {"a,,a,\"b\"\n1,2,3,4", {{{"a", "3"}, {"\"b\"", "4"}}}},
        {"a\n1\n2\"\n3", {{{"a\n1\n2\"", "3"}}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvReader::Parse(text), rows) << text;
}

TEST(CsvText, CellsThatDoNotConvertGiveZero) {
    // Commas are skipped as thousands separators: 1234.5e2 is 123450. A value too large for the
    // type gives 0 and is not clamped.
    EXPECT_EQ(CsvReader::getDouble(" +1,234.5e2 "), 123450);
    EXPECT_EQ(CsvReader::getFloat("1e60"), 0);
    EXPECT_EQ(CsvReader::getInt(" -12 "), -12);
    for (const char* bad : {"", "1.5", "abc", "2147483648", "+-1"}) EXPECT_EQ(CsvReader::getInt(bad), 0) << bad;
    EXPECT_EQ(CsvReader::getInt64("2147483648"), 2147483648);
    // The result is a single UTF-16 unit, so text of two characters gives 0.
    EXPECT_EQ(CsvReader::getChar("등"), u'등');
    EXPECT_EQ(CsvReader::getChar("ab"), 0);
    EXPECT_TRUE(CsvReader::getBool("1") && CsvReader::getBool(" True "));
    EXPECT_FALSE(CsvReader::getBool("0") || CsvReader::getBool("on"));
}

class TablesTest : public testing::Test {
protected:
    // The member initializers below have already saved the real root and key when this body
    // changes the root.
    TablesTest() {
        std::filesystem::create_directory(folder.Path() + "/Tables");
        Content::SetRoot(folder.Path());
        UnloadGameTables();
    }
    ~TablesTest() override {
        Content::SetRoot(realRoot);
        CsvReader::tableKey = realKey;
        // The tables still hold this test's rows and must not reach the next user of the global
        // dictionaries.
        UnloadGameTables();
    }

    std::string PathOf(const std::string& table) const { return folder.Path() + "/Tables/" + table; }
    void Pack(const std::string& table, std::string_view csv) const {
        // CsvReader::tableKey is read at the time of the call, so a table packed before a change
        // of key no longer fits it.
        WriteFileAtomically(PathOf(table), EncryptText(csv, CsvReader::tableKey));
    }

    TemporaryFolder folder;
    std::string realRoot = Content::Root();
    // The exchange saves the real key and installs the test's in one step.
    std::string realKey = std::exchange(CsvReader::tableKey, "0123456789abcdef..");
};

TEST_F(TablesTest, ATableFromTheOpensslCommandLoadsAndADamagedOneThrows) {
    // printf 'number,name\n7,"밤길,\n안내"\n2,등대' | openssl enc -aes-128-cbc, after its vector, in Base64.
    const std::string container =
        "dmVjdG9yLW9mLTE2LWJ5dNjVjhkgcT/D/UQprI4+S6+QKRzsvgXrrr3WEmdyUpiBd+jEd+JDmCcwnVrFAlsIvA==";
    WriteFileAtomically(PathOf("Quest"), container);
    QuestCsvData::dict.Clear();
    ASSERT_TRUE(QuestCsvData::Load());
    // Number 7 comes first although 2 is smaller, because the dictionary keeps the order of the
    // file.
    EXPECT_EQ(QuestCsvData::dict.begin()->second.name, "밤길,\n안내");
    EXPECT_EQ(QuestCsvData::dict.At(2).name, "등대");
    QuestCsvData::dict.Clear();

    // Each length breaks a different layer: 8 characters decode to 6 bytes, less than the 16 of
    // the vector; 41 is no multiple of four, as Base64 needs; 44 decode to 33 bytes, leaving 17
    // after the vector, which is no whole number of AES blocks.
    for (const std::size_t length : {8, 41, 44}) {
        WriteFileAtomically(PathOf("Quest"), container.substr(0, length));
        EXPECT_THROW(QuestCsvData::Load(), Error) << length;
    }
    WriteFileAtomically(PathOf("Quest"), container);
    CsvReader::tableKey = "quite-another-key!";
    EXPECT_THROW(QuestCsvData::Load(), Error);
}

TEST_F(TablesTest, LoadingStopsAtTheFirstTableThatFails) {
    std::vector<std::string> lines;
    const LogWatcher watcher([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Pack("Level", "needExp\n5");
    EXPECT_FALSE(LoadGameTables());
    // Level is read before Monster, and nothing after the missing table is tried.
    EXPECT_THAT(lines, ElementsAre("Decrypt file : Tables/Level", "file not found : Tables/Monster"));

    // The closing line break makes a last row with only the first column, name. That row has no
    // uniqueId, which ends the load.
    Pack("Monster", "name,uniqueId\n슬라임,Slime\n");
    EXPECT_FALSE(LoadGameTables());
    EXPECT_EQ(lines.back(), "CSV Reader keyHeader not found : uniqueId");
    // One row gives two entries, because levels count from 1 and entry 0 is a filler. Loading a
    // second time does not add the row again.
    EXPECT_EQ(LevelCsvData::dict.size(), 2U);
}

TEST_F(TablesTest, CharactersLevelsAndTalentsAreCompleted) {
    // Here uniqueId is the first column, so the row made by the closing line break has the key,
    // though empty, and is passed over.
    Pack("Monster", "uniqueId,adventures\nTwin,\nSlime,x\n");
    Pack("Girl", "uniqueId,openType,attackType,adventures\nWarrior,open,2,\"a, b\"\nTwin,,,");
    Pack("Level", "needExp,rare\n5,30\n9,40");
    Pack("Talent", "characterId,talentName1,talentDesc3\nWarrior,가,나\n,,\nWarrior,다,라");
    ASSERT_TRUE(CharacterCsvData::LoadMonsters() && CharacterCsvData::Load() && LevelCsvData::Load() &&
                TalentCsvData::Load());

    std::vector<std::string> rows;
    for (const auto& [id, row] : CharacterCsvData::dict) {
        rows.push_back(
            fmt::format("{} {} {} {}", id, row.isMonster, EnumName(row.openType), fmt::join(row.adventureList, "|")));
    }
    // The girl Twin replaces the monster of that name but keeps its place at the front. Monsters
    // count as open and their adventures are not read; a girl without an openType gets Get.
    EXPECT_THAT(rows, ElementsAre("Twin false Get ", "Slime true Open ", "Warrior false Open a|b"));
    EXPECT_EQ(CharacterCsvData::dict.At("Warrior").attackType, AttackType::magical);
    // Level 2 is the second row. Its rare rate goes to index 2, and rates without a column are 0.
    EXPECT_THAT(LevelCsvData::dict.at(2).itemRates, ElementsAre(0, 0, 40, 0, 0));
    EXPECT_EQ(TalentCsvData::dict.At("Warrior").at(1).talents.at(2).desc, "라");
    EXPECT_TRUE(TalentCsvData::dict.Contains(""));
}

TEST_F(TablesTest, AdventuresPetsAndProductsAreCompleted) {
    Pack("Adventure",
         "uniqueId,rewardType1,rewardAmount1,upgradeType,upgradeStat,upgradeRate,upgradeIncreaseType\n"
         "run,gold,5\ndrill,gold,0,statIncrease,haste,2,add10x");
    Pack("Pet", "uniqueId,type1,stat1,type5,stat5,rate5\nFox,userStat,haste,statAllAdd,healUp,1.5");
    Pack("Shop", "productId,type2,amount2,prices\nbox,dia,7,\"100, 200\"");
    ASSERT_TRUE(AdventureCsvData::Load() && PetCsvData::Load() && ShopCsvData::Load());

    const auto& drill = AdventureCsvData::dict.At("drill");
    EXPECT_THAT(AdventureCsvData::dict.At("run").rewards, ElementsAre(TOLReward(TOLReward::Type::gold, 5)));
    // A reward with an amount of 0 is left out of the list.
    EXPECT_TRUE(drill.rewards.empty());
    EXPECT_EQ(drill.upgradeAttribute, AttributeType::haste);
    // The step rises by the rate after every ten levels: 2 up to level 10, 4 at 11 and 20 at 100.
    // The total at level 12 is therefore ten steps of 2 and one of 4, which makes 24.
    EXPECT_THAT((std::array{drill.add10xIncrease.at(0), drill.add10xIncrease.at(10), drill.add10xIncrease.at(100)}),
                ElementsAre(2, 2, 20));
    EXPECT_EQ(drill.add10xIncreaseTotal.at(1), 0);
    EXPECT_EQ(drill.add10xIncreaseTotal.at(12), 24);
    // Slot 1 is a userStat, so its haste is not taken as an attribute and the attribute keeps its
    // default, life.
    EXPECT_EQ(PetCsvData::dict.At("Fox").attributes[0], AttributeType::life);
    EXPECT_EQ(PetCsvData::dict.At("Fox").attributes[4], AttributeType::healUp);
    EXPECT_EQ(PetCsvData::dict.At("Fox").rates[4], 1.5F);
    // Unlike an adventure, a product keeps its four reward places, so the second column pair stays
    // at index 1.
    EXPECT_THAT(ShopCsvData::dict.At("box").rewards,
                ElementsAre(TOLReward(), TOLReward(TOLReward::Type::dia, 7), TOLReward(), TOLReward()));
    EXPECT_THAT(ShopCsvData::dict.At("box").intPrices, ElementsAre(100, 200));
}

TEST_F(TablesTest, CellsThatMakeNoSenseEndTheLoad) {
    // Unlike the plain cell readers, which turn bad text into 0, the loaders throw here: for an
    // unknown enum name, a stat that is no attribute where the upgrade type needs one, an empty
    // price after a trailing comma, and a quest number that is not a number.
    const std::tuple<const char*, const char*, bool (*)()> cases[] = {
        {"Girl", "uniqueId,openType\nWarrior,shut", CharacterCsvData::Load},
        {"Adventure", "uniqueId,upgradeType,upgradeStat\ndrill,equipIncrease,stageGoldUp", AdventureCsvData::Load},
        {"Pet", "uniqueId,type1,stat1\nFox,statAllAdd,speedUp", PetCsvData::Load},
        {"Shop", "productId,prices\nbox,\"100,\"", ShopCsvData::Load},
        {"Quest", "number\none", QuestCsvData::Load},
    };
    for (const auto& [table, csv, load] : cases) {
        Pack(table, csv);
        EXPECT_THROW(load(), Error) << table;
    }
}

}  // namespace
}  // namespace lantern
