/*
 * Groups the talent rows by character, then pairs each row's names and descriptions into
 * `talents`. Rows keep the order of the file, so the table itself has to list the ranks in
 * ascending order.
 */
#include "game/foundation/rules/tables/talent_csv_data.h"

#include "game/foundation/rules/tables/csv_reader.h"

namespace lantern {

OrderedMap<std::string, std::vector<TalentCsvData>> TalentCsvData::dict;

bool TalentCsvData::Load() {
    if (!CsvReader::ReadListObject(dict, "characterId", "Tables/Talent")) return false;
    for (auto& [id, rows] : dict) {
        for (auto& row : rows) {
            row.talents = {{row.talentName1, row.talentDesc1},
                           {row.talentName2, row.talentDesc2},
                           {row.talentName3, row.talentDesc3}};
        }
    }
    return true;
}

}  // namespace lantern
