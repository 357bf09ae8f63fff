#pragma once

#include "game/character/rules/character_info.h"
#include "game/character/rules/item_tables.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"

namespace lantern {

/// Replaces one table by an empty one for as long as it lives.
template <class Table>
class TableSwap {
public:
    explicit TableSwap(Table& table) : table_(table), saved_(std::exchange(table, {})) {}
    ~TableSwap() { table_ = std::move(saved_); }

private:
    Table& table_;
    Table saved_;
};

/// Stands small tables of round numbers in for the game's, so that rebalancing the content breaks no test.
///
/// Levels 1 to 10 need 100 × level experience, have a `defenseMod` of 2 and an `artifactValue` of 10 × level.
/// "Warrior" (strength, owned from the start) and "Archer" (agility, from stage 6) have 10 attack, 100 life and
/// 4, 3, 2 and 1 in the main stats, as has the monster "Slime". An option reads as its attribute's name.
class SmallTables {
public:
    SmallTables();

    static const CharacterCsvData& Row(const std::string& id) { return CharacterCsvData::dict.At(id); }
    /// An owned character with four blank runes.
    static Shared<CharacterInfo> Character(const std::string& id, int level = 1);
    /// Level 4, grade 2, +1, with attack, two primary options and two enchants.
    static Shared<ItemInfo> Sword();

private:
    TableSwap<decltype(LevelCsvData::dict)> levels_{LevelCsvData::dict};
    TableSwap<decltype(CharacterCsvData::dict)> characters_{CharacterCsvData::dict};
    TableSwap<decltype(ItemOptionCsvData::dict)> options_{ItemOptionCsvData::dict};
    TableSwap<decltype(AdventureCsvData::dict)> adventures_{AdventureCsvData::dict};
    TableSwap<decltype(PetCsvData::dict)> pets_{PetCsvData::dict};
    TableSwap<decltype(ArtifactCsvData::dict)> artifacts_{ArtifactCsvData::dict};
};

}  // namespace lantern
