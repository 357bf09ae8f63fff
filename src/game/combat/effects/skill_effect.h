#pragma once

#include "engine/scene/component.h"
#include "game/combat/skill_use_info.h"

namespace lantern {

class AttributeContainer;
class Life;

/// Base of everything that a skill does to a character. An effect's object hangs under its target, and the
/// `SkillEffectSystem` steps it until it is done. It may outlive its creator, and then deals nothing more.
class SkillEffect : public Component {
public:
    FIELDS(SkillEffect, Component)

    virtual void Init(const Ref<GameObject>& byCreator, const Ref<GameObject>& onTarget,
                      const Ref<GameObject>& bySender, const Shared<SkillUseInfo>& createInfo);
    /// One step. False when the effect is done and is to be disposed of.
    virtual bool FixedStepBySystem() { return false; }
    /// Whether it may be made for that target: by default for the living.
    virtual bool CanApply(const GameObject& candidate) const;

    const Ref<GameObject>& GetCreator() const { return creator; }
    const Ref<GameObject>& GetSender() const { return sender; }
    const Ref<GameObject>& GetTarget() const { return target; }

protected:
    Life& TargetLife() const;
    /// The critical roll of a heal or a shield, which it notes in the context.
    double WithCriticalRoll(double amount) const;

    Ref<GameObject> creator;
    Ref<GameObject> sender;
    Ref<GameObject> target;
    Ref<AttributeContainer> creatorAttr;
    Ref<AttributeContainer> targetAttr;
    Shared<SkillUseInfo> skillUseInfo;
};

/// A place to hand effects to, which keeps none.
class SkillEffectReceiver : public Component {
public:
    FIELDS(SkillEffectReceiver, Component)

    void Add(const SkillEffect&) {}
};

}  // namespace lantern
