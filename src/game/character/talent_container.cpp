/*
 * Keeps the passive effects of a character's chosen talents running, at most one talent for each
 * rank. `Init` comes first and ties the container to the character's own talent record.
 * `ApplyTalent` then records a choice, swaps the effects, raises the event and tells the server,
 * while `ApplyStoredTalents` only brings back what the record holds.
 */
#include "game/character/talent_container.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/combat/creators/skill_effect_creator.h"
#include "game/foundation/rules/game_const.h"
#include "game/profile/http_network_manager.h"

namespace lantern {
namespace {

/// Every rank offers the same effects.
constexpr std::array<const char*, TalentInfo::kChoicesPerRank> kEffectTemplates{
    "Prefabs/SkillEffect/PassiveHealWithDamegeReduce",
    "Prefabs/SkillEffect/SkillEffectDodge",
    "Prefabs/SkillEffect/SkillEffectDodge",
};

}  // namespace

REGISTER_COMPONENT(TalentContainer);

void TalentContainer::Init(const Ref<AttributeContainer>& attributeContainer) {
    attr = attributeContainer;
    auto& record = attr->characterInfo()->talentInfo;
    // The container and the character share this record, so a choice written through one shows in
    // the other.
    if (!record) record = MakeShared<TalentInfo>();
    if (record->applyedIdxs.empty()) record->applyedIdxs.assign(GameConst::CharacterMaxGrade, TalentInfo::kNoChoice);
    talentInfo = record;
}

void TalentContainer::ApplyTalent(int rankIdx, int talentIdx) {
    if (talentIdx < 0 || talentIdx >= TalentInfo::kChoicesPerRank) throw Error("there is no talent {}", talentIdx);
    // A bad rank throws here, before any effect, event or request.
    talentInfo->applyedIdxs.at(rankIdx) = talentIdx;
    TakeEffect(rankIdx, talentIdx);
    eventApplyTalent.Raise(rankIdx, talentIdx);
    HttpNetworkManager::instance->ReqInfo(
        "/applyTalent",
        Json::Object({{"myCharacterIdx", attr->myCharacterIdx}, {"rankIdx", rankIdx}, {"talentIdx", talentIdx}}));
}

void TalentContainer::ApplyStoredTalents() {
    if (!talentInfo) return;
    // The record may hold more or fewer ranks than there are effect slots; the surplus on either
    // side is passed over.
    const auto ranks = std::min(talentInfo->applyedIdxs.size(), applyedStuffs_.size());
    for (std::size_t rank = 0; rank < ranks; ++rank) {
        const int chosen = talentInfo->applyedIdxs[rank];
        // Ranks without a choice, or with an unknown one, are skipped instead of throwing.
        if (chosen >= 0 && chosen < TalentInfo::kChoicesPerRank) TakeEffect(static_cast<int>(rank), chosen);
    }
}

void TalentContainer::TakeEffect(int rankIdx, int talentIdx) {
    auto& creators = applyedStuffs_.at(rankIdx);
    for (int talent = 0; talent < TalentInfo::kChoicesPerRank; ++talent) {
        if (talent == talentIdx) {
            Spawn(creators[talent], talent);
        } else if (creators[talent]) {
            // The creator itself stays in its slot, to be used again if this talent is chosen
            // later.
            creators[talent]->EndStuffs();
        }
    }
}

void TalentContainer::Spawn(Ref<SkillEffectCreator>& creator, int talentIdx) {
    // A battle reset destroys the effects, and then the talent can be applied again.
    if (creator && std::ranges::any_of(creator->createdStuffs, &RefBase::Target)) return;

    const Ref<GameObject> self = &Owner();
    // `creator` refers to the rank's slot, so the new component is remembered there.
    if (!creator) creator = self->AddComponent<SkillEffectCreator>();
    creator->skillEffectPref = Resources::Load<CreatedStuff>(kEffectTemplates[talentIdx]);
    const auto context = MakeShared<SkillUseInfo>();
    context->isPassive = true;
    creator->Create(Firing::At(self, self, context));
}

}  // namespace lantern
