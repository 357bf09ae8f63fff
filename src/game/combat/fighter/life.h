#pragma once

#include "engine/core/event.h"
#include "game/combat/fighter/action_behaviour.h"
#include "game/combat/skill_use_info.h"

namespace lantern {

class AttributeContainer;
class GaugeBar;

/// A battle character's hit points, and the one place where damage and healing are applied. It also owns
/// death and resurrection, a summon's limited life time, and the life bar.
class Life : public ActionBehaviour {
public:
    using DamageHook = Hook<double(Life&, double, const SkillUseInfo&)>;

    FIELDS(Life, ActionBehaviour)

    /// To be read only.
    double life = 0;
    float lifeRate = 1;
    /// The stat block writes it.
    double maxLife = 0;

    Event<Life&> eventChangeLife;
    Event<Life&> eventDie;
    Event<Life&> eventResurrect;
    /// These two may replace the damage: before reductions, and just before it is taken.
    DamageHook eventBeforeApplyDamageReduce;
    DamageHook eventBeforeApplyDamage;
    /// An answer above 0, or life given back, cancels the death.
    Hook<double(Life&)> eventBeforeApplyDead;
    /// On the attacker, with the victim.
    Event<Life&> eventKill;
    /// On the victim, with the killer.
    Event<Life&, const Ref<GameObject>&> eventKilled;

    bool IsDead() const { return died; }

    void SetLife(double value);
    /// True when this brought a living character to 0, even if it then survived.
    bool AddLife(double value);
    /// Adds the life and places the character one unit in front of `sender`.
    void Resurrect(const Ref<GameObject>& sender, double value);

    /// Returns the damage taken, overkill included. `killCheck` is written only when some is taken.
    double ApplyDamage(const Ref<GameObject>& sender, double damage, const SkillUseInfo& skillUseInfo, bool& killCheck);
    /// Only a survival heals a character whose life is 0.
    void ApplyHeal(const Ref<GameObject>& sender, double value, const SkillUseInfo& skillUseInfo,
                   bool bySurvive = false);

    /// 0 is unlimited.
    void SetLifeTime(float seconds) { lifeTime = remainLifeTime = seconds; }
    void SetTeamColor(int idx);
    void EventKill(Life& victim) { eventKill.Raise(victim); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void Store(double value);
    void SetDead(bool checkDeadEvent = false);
    void Reflect(const Ref<GameObject>& attacker, double damage, const SkillUseInfo& skillUseInfo);
    double Reduce(const AttributeContainer& attacker, double damage, const SkillUseInfo& skillUseInfo) const;
    void AnnounceHit(const Ref<GameObject>& attacker, const SkillUseInfo& skillUseInfo);

    bool died = false;
    float lifeTime = 0;
    float remainLifeTime = 0;
    Ref<AttributeContainer> attr;
    Ref<GaugeBar> lifeBar;
};

}  // namespace lantern
