#pragma once

#include "engine/core/event.h"
#include "game/combat/fighter/action_behaviour.h"

namespace lantern {

class Mover;
class SkillEffectDuration;
class SkillUser;

/// Receives crowd control. A force is in effect while at least one effect applies it: a pull or a
/// knock-back moves the character and stops its skills, and a stun stops both.
class Forcer : public ActionBehaviour {
public:
    /// Only `Pull`, `Stun` and `KnockBack` do anything.
    MEMBER_ENUM(Type, Fear, HitDown, Pull, Push, BlowUp, Stun, Freeze, Sleep, KnockBack);
    using Effector = Ref<SkillEffectDuration>;

    FIELDS(Forcer, ActionBehaviour)

    /// For pulls too.
    Event<Forcer&> eventStartKnockBack;
    Event<Forcer&> eventEndKnockBack;
    Event<Forcer&> eventStartStun;
    Event<Forcer&> eventEndStun;

    /// False, with nothing changed, when the character is immune.
    bool AddForce(Type type, const Effector& effector, Vec3 velocity);
    void RemoveForce(Type type, const Effector& effector);
    /// A first immunity also ends a force that exactly one effect applies.
    void AddImmune(Type type, const Effector& effector);
    void RemoveImmune(Type type, const Effector& effector);

    /// Whether a force of this type moves the character: a pull or a knock-back.
    static bool Moves(Type type) { return type == Type::Pull || type == Type::KnockBack; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr int typeLength = 9;

    std::vector<Effector>& Applying(Type type) { return applyTypes.at(ToInt(type)); }
    void StartPush(Vec3 facing);
    void EndPush();
    void StartStun();
    void EndStun();
    void ResumeSkills();

    std::array<std::vector<Effector>, typeLength> applyTypes;
    std::array<std::vector<Effector>, typeLength> immuneTypes;
    Ref<Mover> mover;
    Ref<SkillUser> skillUser;
    /// The speed of the running pull.
    float forceMagnitude = 0;
    /// The sum of what was added since the last push ended.
    Vec3 force;
};

}  // namespace lantern
