/*
 * Loads the game's tables as one unit and remembers in `loaded` whether that succeeded. Loading
 * begins by unloading, so a new attempt starts from empty tables, and unloading resets the flag so
 * that the next load reads the files again.
 */
#include "game/foundation/rules/tables/game_tables.h"

#include "game/character/rules/item_tables.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/foundation/rules/tables/training_csv_data.h"

namespace lantern {
namespace {

bool loaded = false;

}  // namespace

bool LoadGameTables() {
    if (loaded) return true;
    // An earlier attempt may have failed or thrown halfway. The readers add to what is there, so
    // without this the level rows, for one, would be stored twice.
    UnloadGameTables();
    loaded = LevelCsvData::Load() && CharacterCsvData::LoadMonsters() && CharacterCsvData::Load() &&
             TalentCsvData::Load() && AdventureCsvData::Load() && TrainingCsvData::Load() && ItemGradeCsvData::Load() &&
             ItemOptionCsvData::Load() && ArtifactCsvData::Load() && ShopCsvData::Load() && PetCsvData::Load();
    return loaded;
}

// Pointers to rows dangle after this call. A table added to the loader needs its line here too.
void UnloadGameTables() {
    loaded = false;
    LevelCsvData::dict.clear();
    CharacterCsvData::dict.Clear();
    TalentCsvData::dict.Clear();
    AdventureCsvData::dict.Clear();
    TrainingCsvData::dict.Clear();
    ItemGradeCsvData::list.clear();
    ItemOptionCsvData::dict.Clear();
    ArtifactCsvData::dict.Clear();
    ShopCsvData::dict.Clear();
    PetCsvData::dict.Clear();
}

}  // namespace lantern
