// Choosing talents.

#include "standin/server/action.h"

namespace lantern::standin {
namespace {

void ApplyTalent(Call& call) {
    CharacterInfo& character = call.Character();
    // Each grade opens one rank.
    const int rank = call.request.Int("rankIdx", 0, character.grade - 1);
    character.talentInfo->applyedIdxs.at(rank) = call.request.Int("talentIdx", 0, TalentInfo::kChoicesPerRank - 1);
}

const Action kActions[] = {{"/applyTalent", ApplyTalent}};

}  // namespace
}  // namespace lantern::standin
