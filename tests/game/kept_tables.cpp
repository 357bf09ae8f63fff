#include <gtest/gtest.h>

#include "game/character/rules/item_tables.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/foundation/rules/tables/training_csv_data.h"

namespace lantern {
namespace {

/// Copies of the tables, and of the key they are read with.
struct Tables {
    decltype(LevelCsvData::dict) levels = LevelCsvData::dict;
    decltype(CharacterCsvData::dict) characters = CharacterCsvData::dict;
    decltype(TalentCsvData::dict) talents = TalentCsvData::dict;
    decltype(AdventureCsvData::dict) adventures = AdventureCsvData::dict;
    decltype(TrainingCsvData::dict) trainings = TrainingCsvData::dict;
    decltype(ItemGradeCsvData::list) grades = ItemGradeCsvData::list;
    decltype(ItemOptionCsvData::dict) options = ItemOptionCsvData::dict;
    decltype(ArtifactCsvData::dict) artifacts = ArtifactCsvData::dict;
    decltype(ShopCsvData::dict) products = ShopCsvData::dict;
    decltype(PetCsvData::dict) pets = PetCsvData::dict;
    decltype(QuestCsvData::dict) quests = QuestCsvData::dict;
    std::string tableKey = CsvReader::tableKey;

    void Restore() {
        LevelCsvData::dict = std::move(levels);
        CharacterCsvData::dict = std::move(characters);
        TalentCsvData::dict = std::move(talents);
        AdventureCsvData::dict = std::move(adventures);
        TrainingCsvData::dict = std::move(trainings);
        ItemGradeCsvData::list = std::move(grades);
        ItemOptionCsvData::dict = std::move(options);
        ArtifactCsvData::dict = std::move(artifacts);
        ShopCsvData::dict = std::move(products);
        PetCsvData::dict = std::move(pets);
        QuestCsvData::dict = std::move(quests);
        CsvReader::tableKey = std::move(tableKey);
    }
};

/// Every test leaves the tables as it found them, however it bent them to its case, so that the whole program
/// passes in one process as well as test by test.
class KeptTables : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { saved_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        if (!saved_) return;
        // Tables that were not loaded yet are unloaded again, so that the next test that needs them reads them.
        if (saved_->levels.empty()) UnloadGameTables();
        saved_->Restore();
        saved_.reset();
    }

    std::optional<Tables> saved_;
};

[[maybe_unused]] const bool kKept = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new KeptTables);
    return true;
}();

}  // namespace
}  // namespace lantern
