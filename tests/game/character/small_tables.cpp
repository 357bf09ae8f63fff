/*
 * Fills the static game tables with a few rows of round numbers for tests, and builds characters
 * and one item to go with them. By the time the constructor body runs, the `TableSwap` members
 * have emptied the tables, so it adds nothing but its own rows; on destruction they put the saved
 * content back. The tables are static, so code under test meets these rows without being handed
 * them, for as long as the `SmallTables` lives.
 */
#include "game/character/small_tables.h"

#include "engine/core/record_json.h"

namespace lantern {
namespace {

using UpgradeType = AdventureCsvData::UpgradeType;
using IncreaseType = TOLReward::IncreaseType;

// Indexing with a new id makes the row, and the reference that comes back lets the constructor
// turn "Slime" into a monster in the same statement.
CharacterCsvData& AddCharacter(const std::string& id, AttributeType statType, int openLevel) {
    CharacterCsvData& row = CharacterCsvData::dict[id];
    row.uniqueId = row.name = id;
    row.prefab = "Doll";
    row.openType = CharacterCsvData::OpenType::Get;
    row.openLevel = openLevel;
    row.openGrade = 1;
    row.statType = statType;
    row.attack = 10;
    row.life = 100;
    row.strength = 4;
    row.agility = 3;
    row.intellect = 2;
    row.stamina = 1;
    row.adventureList = {"earning", "making", "sharpen", "haggle"};
    return row;
}

// Sets just the upgrade costs and times that all these adventures share; what an adventure yields
// is left to the caller.
AdventureCsvData& AddAdventure(const std::string& id, int unlockLevel) {
    AdventureCsvData& row = AdventureCsvData::dict[id];
    row.uniqueId = row.name = id;
    row.unlockLevel = unlockLevel;
    row.maxUpgrade = 100;
    row.upgradePrice = 50;
    row.increasePrice = 2;
    row.upgradeTime = 60;
    row.multiplyUpgradeTime = 2;
    row.maxUpgradeTime = 3599.9F;
    return row;
}

// "earning" and "making" run for a time and pay a reward, while "sharpen" and "haggle" set neither
// and raise an attribute or a user stat instead. The ids must match those in each character's
// `adventureList`.
void AddAdventures() {
    AdventureCsvData& earning = AddAdventure("earning", 1);
    earning.time = 3600;
    earning.increaseTime = 600;
    earning.rewards = {TOLReward(TOLReward::Type::gold, 10)};
    earning.rewardIncrease1 = 2;
    earning.rewardIncreaseType1 = IncreaseType::pow;

    AdventureCsvData& making = AddAdventure("making", 1);
    making.time = 10;
    making.rewards = {TOLReward(TOLReward::Type::item, 1)};
    making.rewardIncrease1 = 1;
    making.rewardIncreaseType1 = IncreaseType::add;

    AdventureCsvData& sharpen = AddAdventure("sharpen", 3);
    sharpen.upgradeType = UpgradeType::equipIncrease;
    sharpen.upgradeAttribute = AttributeType::attack;
    sharpen.upgradeRate = 0.5;
    sharpen.upgradeIncreaseType = IncreaseType::add;

    AdventureCsvData& haggle = AddAdventure("haggle", 3);
    haggle.upgradeType = UpgradeType::userStat;
    haggle.upgradeStat = UserStat::stageGoldUp;
    haggle.upgradeRate = 0.25;
    haggle.upgradeIncreaseType = IncreaseType::add;
}

}  // namespace

SmallTables::SmallTables() {
    // The last row is the blank one that a trailing line break leaves.
    LevelCsvData::dict.resize(12);
    // Index 0 stays blank so that a level is its own index; level 3, for one, needs 300 experience
    // and has an artifact value of 30.
    for (int level = 1; level <= 10; ++level) {
        LevelCsvData& row = LevelCsvData::dict[level];
        row.needExp = 100 * level;
        row.defenseMod = 2;
        row.artifactValue = 10 * level;
    }
    for (const AttributeType attribute : EnumValues<AttributeType>()) {
        // Relies on the order of the enum: attributes with a value above `healUp` get no option
        // row.
        if (attribute <= AttributeType::healUp) ItemOptionCsvData::dict[EnumName(attribute)].desc = EnumName(attribute);
    }
    AddCharacter("Slime", AttributeType::strength, 0).isMonster = true;
    AddCharacter("Warrior", AttributeType::strength, 1);
    AddCharacter("Archer", AttributeType::agility, 6);
    AddAdventures();

    PetCsvData& fox = PetCsvData::dict["Fox"];
    // The lists run in parallel, one entry per slot: the second slot pairs `statAllAdd` with
    // `haste` and a rate of 7. The last two slots have the type `none` and a rate of 0.
    fox.types = {UpgradeType::userStat, UpgradeType::statAllAdd, UpgradeType::userStat, UpgradeType::none,
                 UpgradeType::none};
    fox.stats = {UserStat::stageGoldUp, UserStat::haste, UserStat::speedUp, UserStat::life, UserStat::life};
    fox.attributes = {AttributeType::life, AttributeType::haste, AttributeType::life, AttributeType::life,
                      AttributeType::life};
    fox.rates = {1.1F, 7, 0.5F, 0, 0};
    ArtifactCsvData::dict["Purse"].stat = UserStat::stageGoldUp;
}

Shared<CharacterInfo> SmallTables::Character(const std::string& id, int level) {
    auto character = MakeShared<CharacterInfo>();
    character->uniqueId = id;
    character->level = level;
    character->grade = 1;
    // Each slot gets a rune object of its own, marked as having no option, so that code reading
    // the runes finds no null.
    for (auto& rune : character->runes) {
        rune = MakeShared<RuneInfo>();
        rune->attributeIdx = RuneInfo::kNoOption;
    }
    return character;
}

Shared<ItemInfo> SmallTables::Sword() {
    auto sword = FromJson<Shared<ItemInfo>>(Json::Parse(R"({"level": 4, "grade": 2, "upgrade": 1, "equipIdx": 4,
        "attributes": {"1": 100, "strength": 8, "agility": 6, "criticalValue": 12, "healUp": 10}})"));
    // Has to follow the parse, once level, grade and attributes are in place.
    sword->SetValues();
    return sword;
}

}  // namespace lantern
