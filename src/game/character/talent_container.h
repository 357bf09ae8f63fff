#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/character/rules/talent_info.h"

namespace lantern {

class AttributeContainer;
class SkillEffectCreator;

/// Applies a character's talent choices: one of three for each rank. A choice attaches its effect to the
/// character, ends the rank's other effects, and tells the screens and the server.
class TalentContainer : public Component {
public:
    FIELDS(TalentContainer, Component)

    Ref<AttributeContainer> attr;
    Shared<TalentInfo> talentInfo;
    /// With the rank and the talent.
    Event<int, int> eventApplyTalent;

    /// Binds the character's record. Stored choices get no effects until they are applied again.
    void Init(const Ref<AttributeContainer>& attributeContainer);
    void ApplyTalent(int rankIdx, int talentIdx);
    /// Gives the stored choices their effects where they have none, as after a login or a battle's reset,
    /// without telling anyone.
    void ApplyStoredTalents();

private:
    void TakeEffect(int rankIdx, int talentIdx);
    void Spawn(Ref<SkillEffectCreator>& creator, int talentIdx);

    /// By rank and talent, the creator that lists what was spawned for it.
    std::array<std::array<Ref<SkillEffectCreator>, TalentInfo::kChoicesPerRank>, 6> applyedStuffs_;
};

}  // namespace lantern
