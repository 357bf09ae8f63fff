// Making artifacts and raising their levels and grades.

#include "game/character/rules/artifact_rules.h"
#include "game/character/rules/collection_prices.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "standin/server/action.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Returns the account's own artifact, so the callers' changes apply to it in place.
ArtifactInfo& NamedArtifact(Call& call) {
    return *call.request.Lookup("uniqueId", call.Info().artifacts);
}

void CreateArtifact(Call& call) {
    // The account decides which artifact comes next; the request has no say. Null means that none
    // is left to make.
    const ArtifactCsvData* row = NextArtifact(call.Info());
    Require(row != nullptr, "모든 유물을 제작했습니다.");
    Spend(call.Info(), RewardType::artifactFragment, ArtifactCreatePrice(row->initGrade));
    const ArtifactInfo artifact{.uniqueId = row->uniqueId, .level = 1, .grade = row->initGrade};
    // The account gets a separate object, while the local value goes into the reply.
    call.Info().artifacts[row->uniqueId] = MakeShared<ArtifactInfo>(artifact);
    call.Reply("newArtifact", artifact);
}

void UpgradeArtifact(Call& call) {
    ArtifactInfo& artifact = NamedArtifact(call);
    // The highest level depends on the grade, so an artifact that is full at one grade may have
    // room after evolving.
    Require(artifact.level < ArtifactMaxLevel(artifact.grade), "더 이상 강화할 수 없습니다.");
    // The price is worked out from the level before it rises.
    Spend(call.Info(), RewardType::artifactFragment, ArtifactUpgradePrice(artifact));
    ++artifact.level;
}

void EvolveArtifact(Call& call) {
    ArtifactInfo& artifact = NamedArtifact(call);
    Require(artifact.grade < kArtifactMaxGrade, "더 이상 진화할 수 없습니다.");
    Require(artifact.level >= ArtifactMaxLevel(artifact.grade), "레벨을 더 올려야 합니다.");
    Spend(call.Info(), RewardType::dia, ArtifactEvolvePrice(artifact));
    // Only the grade changes; the level reached so far is kept.
    ++artifact.grade;
}

const Action kActions[] = {
    {"/createArtifact", CreateArtifact},
    {"/upgradeArtifact", UpgradeArtifact},
    {"/evolveArtifact", EvolveArtifact},
};

}  // namespace
}  // namespace lantern::standin
