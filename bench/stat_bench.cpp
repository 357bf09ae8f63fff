/*
 * Times two changes to a fighter's stat sheet: rebuilding its base for a character, and putting a
 * buff on and taking it off. Both start from the same sheet, built outside the timed loop, so
 * reading the tables is not counted.
 */
#include <benchmark/benchmark.h>

#include "game/character/rules/character_info.h"
#include "game/character/rules/stat_sheet.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "platform/settings.h"

namespace lantern {
namespace {

StatSheet WarriorSheet() {
    CsvReader::tableKey = Settings::Load().tableKey;
    LoadGameTables();
    StatSheet sheet;
    // The sheet holds a pointer into the loaded dictionary, so the tables must be loaded before
    // this line and the entry must outlive the sheet.
    sheet.csvData = &CharacterCsvData::dict.At("Warrior");
    return sheet;
}

/// What every level-up costs, and every enemy that enters the field.
void RebuildOneStatBlock(benchmark::State& state) {
    StatSheet sheet = WarriorSheet();
    CharacterInfo character;
    character.level = 120;
    character.grade = 5;
    const std::vector<double> statAllAdd(kAttributeCount, 3);
    for (auto _ : state) {
        sheet.RebuildBase(character, statAllAdd);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(RebuildOneStatBlock);

void BuffAMainStatAndLetItExpire(benchmark::State& state) {
    StatSheet sheet = WarriorSheet();
    for (auto _ : state) {
        // The division takes back the same 1.25, so a factor of 1 goes to 1.25 and back to 1;
        // without it the buff would pile up with each iteration.
        sheet.MultiplyStatValue(ValueType::MultiplyBuff, AttributeType::strength, 1.25);
        sheet.DivideStatValue(ValueType::MultiplyBuff, AttributeType::strength, 1.25);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BuffAMainStatAndLetItExpire);

}  // namespace
}  // namespace lantern
