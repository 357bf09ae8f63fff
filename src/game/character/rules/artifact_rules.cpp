/*
 * Gives artifact level caps and picks the next artifact by walking the table in its own order.
 */
#include "game/character/rules/artifact_rules.h"

#include <array>

#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/profile/rules/user_info.h"

namespace lantern {

int ArtifactMaxLevel(int grade) {
    constexpr std::array<int, kArtifactMaxGrade> kMaxLevels{10, 30, 60, 100, 150, 210};
    // Grades start at 1 and the array at 0, so grade 3 reads 60.
    return grade >= 1 && grade <= kArtifactMaxGrade ? kMaxLevels[grade - 1] : 0;
}

const ArtifactCsvData* NextArtifact(const UserInfo& userInfo) {
    for (const auto& [id, row] : ArtifactCsvData::dict) {
        if (!userInfo.artifacts.Contains(id)) return &row;
    }
    return nullptr;
}

}  // namespace lantern
