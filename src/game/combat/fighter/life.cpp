/*
 * Takes a hit or a heal through to its results: the new life, the number shown, the skill events
 * and, at 0, death. Apart from the refill on enabling, the methods here change life through one
 * clamping store. Zero life and death are separate states: a flag marks death, and hooks may keep
 * it from being set. Awake must have found the attributes and made the bar before the other
 * methods run.
 */
#include "game/combat/fighter/life.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/character/attribute_container.h"
#include "game/combat/battlefield.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/effects/skill_effect_duration.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/skills/skill_user.h"
#include "game/combat/view/gauge_bar.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {

REGISTER_COMPONENT(Life);

namespace {

/// A second hit's number stands a little apart from the first's.
Ref<TextMeshValue> ShowNumber(TextMeshValue::Type type, const GameObject& character, const SkillUseInfo& info) {
    auto text = TextMeshValue::SpawnOver(type, character);
    if (text && info.isDoubleHit) text->Owner().SetPosition(text->Owner().Position() + Vec3(10, 25, 0));
    return text;
}

}  // namespace

void Life::Awake() {
    attr = GetComponent<AttributeContainer>();
    lifeBar = Instantiate(Resources::Load<GaugeBar>("Prefabs/UI/LifeBar"), {.parent = &Owner()});
}

// Refills the life directly, so no change event is raised. Clearing the flag here lets a character
// that died and was switched off start again as a living one.
void Life::OnEnable() {
    life = maxLife;
    lifeRate = 1;
    died = false;
    lifeBar->Owner().SetActive(true);
}

void Life::OnDisable() {
    if (lifeBar) lifeBar->Owner().SetActive(false);
}

void Life::OnDestroy() {
    if (lifeBar) Destroy(&lifeBar->Owner());
}

// Expiry calls SetDead without asking the hooks, so they cannot prolong a summon. Once the
// remaining time is at 0 or below, the first test keeps death from being applied again.
void Life::FixedUpdate() {
    if (lifeTime <= 0 || remainLifeTime <= 0) return;
    remainLifeTime -= Time::kFixedStep;
    if (remainLifeTime <= 0) SetDead();
}

// Clamps to the range from 0 to maxLife. With maxLife 200 and life 50, adding -80 gives -30, which
// is stored as 0 with a rate of 0. A maxLife of 0 gives a rate of 1 instead of a division by zero.
// Listeners are told even when the clamped value is the old one.
void Life::Store(double value) {
    life = std::min(std::max(value, 0.0), maxLife);
    lifeRate = maxLife == 0 ? 1 : static_cast<float>(life / maxLife);
    eventChangeLife.Raise(*this);
}

// Reaching 0 this way kills without asking eventBeforeApplyDead, unlike AddLife.
void Life::SetLife(double value) {
    Store(value);
    if (life == 0 && !died) SetDead();
}

bool Life::AddLife(double value) {
    if (value == 0) return false;
    Store(life + value);
    if (life != 0 || died) return false;
    SetDead(true);
    return true;
}

// Storing comes first, so listeners to the life change still find the character dead. The flag's
// old value then decides whether this was a real resurrection.
void Life::Resurrect(const Ref<GameObject>& sender, double value) {
    Store(life + value);
    const bool wasDead = std::exchange(died, false);
    Owner().layer = Battlefield::kLivingLayer;
    Owner().SetPosition(sender->Position() + Normalized(sender->Forward()));
    // The modes count the living by this event, so a second resurrection of one corpse must not raise it.
    if (wasDead) eventResurrect.Raise(*this);
}

// The life test must follow the question, because a hook may answer 0 and yet have healed the
// character. A cancelled death leaves the flag and the effects as they were. Without a life time
// the character stays active as a corpse that can be resurrected; with one it is switched off and
// removed.
void Life::SetDead(bool checkDeadEvent) {
    if (checkDeadEvent && (eventBeforeApplyDead.Ask(0, *this) > 0 || life > 0)) return;
    died = true;
    // Effects end before eventDie, so its listeners see only what is left. The list is collected
    // beforehand, and ending one effect may destroy another in it, hence the null test.
    for (const auto& effect : Owner().GetComponentsInChildren<SkillEffectDuration>()) {
        if (effect && !effect->isPassive) effect->End();
    }
    eventDie.Raise(*this);
    if (lifeTime <= 0) return;
    Owner().layer = Battlefield::kGoneLayer;
    Owner().SetActive(false);
    CharacterCreator::Remove(&Owner());
}

double Life::ApplyDamage(const Ref<GameObject>& sender, double damage, const SkillUseInfo& skillUseInfo,
                         bool& killCheck) {
    if (life <= 0) return 0;
    const Battlefield& battlefield = Battlefield::Current();
    const auto attacker = sender->GetComponent<AttributeContainer>();

    // With a battlefield factor of 1 and a value rate of 1.5, 100 damage becomes 150. A physical
    // reduction of 0.3 against a penetration of 0.1 then leaves a reduction of 0.2, so 120 is
    // dealt if no hook changes it.
    damage = damage * battlefield.damageFactor.Ask(1) * skillUseInfo.valueRate;
    // Reflection starts from the damage before reductions, and the attacker takes its whole hit
    // before this one goes on.
    Reflect(sender, damage, skillUseInfo);
    damage = eventBeforeApplyDamageReduce.Ask(damage, *this, damage, skillUseInfo);
    damage = Reduce(*attacker, damage, skillUseInfo);
    battlefield.eventDamageDealt.Raise(*attacker, damage);
    damage = eventBeforeApplyDamage.Ask(damage, *this, damage, skillUseInfo);
    // Written as a negation so that a damage that is not a number is turned away too.
    if (!(damage > 0)) return 0;

    killCheck = AddLife(-damage);
    if (const auto text = ShowNumber(TextMeshValue::Type::Damage, Owner(), skillUseInfo))
        text->SetDamage(damage, skillUseInfo.isCritical);
    AnnounceHit(sender, skillUseInfo);
    // Tests the life and not killCheck: a character that was given life back while dying counts as
    // no kill, though killCheck is true.
    if (life == 0) {
        attacker->life->EventKill(*this);
        // SetDead may already have put a summon on the gone layer, and this choice keeps the dead
        // layer from replacing it.
        Owner().layer = lifeTime > 0 ? Battlefield::kGoneLayer : Battlefield::kDeadLayer;
        SkillEffectSystem::instance->RemoveTargetSkilllEffectsExceptPassives(&Owner());
        eventKilled.Raise(*this, sender);
    }
    return damage;
}

// Sends a share of the hit back: 200 damage at a rate of 0.25 returns 50, capped at this
// character's own maxLife. The copy cannot be reflected again, which ends the recursion after one
// return. Its value rate is 1 because the damage already contains the original rate.
void Life::Reflect(const Ref<GameObject>& attacker, double damage, const SkillUseInfo& skillUseInfo) {
    const double rate = attr->GetRate(AttributeType::reflection);
    if (rate <= 0 || !skillUseInfo.canReflex) return;
    const auto reflected = skillUseInfo.Copy("reflex");
    reflected->canReflex = false;
    reflected->canSplash = false;
    reflected->valueRate = 1;
    reflected->isReflexed = true;
    bool killed = false;
    attacker->GetComponent<Life>()->ApplyDamage(&Owner(), std::min(damage * rate, maxLife), *reflected, killed);
}

// Penetration is subtracted from the reduction and may take it below 0: 0.1 less 0.3 is -0.2, and
// 100 damage becomes 120. A reduction above 1 gives 0, not a heal. Reflected damage gets no
// penetration.
double Life::Reduce(const AttributeContainer& attacker, double damage, const SkillUseInfo& skillUseInfo) const {
    const bool physical = skillUseInfo.attackType == AttackType::physical;
    double reduction =
        attr->GetRate(physical ? AttributeType::physicalDamageReduce : AttributeType::magicalDamageReduce);
    if (!skillUseInfo.isReflexed) reduction -= attacker.GetRate(AttributeType::penetration);
    return std::max(damage * (1 - reduction), 0.0);
}

void Life::AnnounceHit(const Ref<GameObject>& attacker, const SkillUseInfo& skillUseInfo) {
    const Ref<GameObject> victim = &Owner();
    const auto attackerSkills = attacker->GetComponent<SkillUser>();
    attackerSkills->EventDamageSkill(attacker, victim);
    attr->skillUser->EventDamagedSkill(victim, attacker);
    if (!skillUseInfo.isCritical) return;
    attackerSkills->EventCriticalHitSkill(attacker, victim);
    attr->skillUser->EventCriticalHittedSkill(victim, attacker);
}

// The number shows the full value even where the store cuts it: a heal of 30 at 90 of 100 life
// shows 30 and adds 10. A drain stops before the skill events, so it sets off no heal skills.
void Life::ApplyHeal(const Ref<GameObject>& sender, double value, const SkillUseInfo& skillUseInfo, bool bySurvive) {
    if (life <= 0 && !bySurvive) return;
    AddLife(value);
    if (const auto text = ShowNumber(TextMeshValue::Type::Heal, Owner(), skillUseInfo))
        text->SetValue(value, skillUseInfo.isCritical);
    if (skillUseInfo.isDrain) return;
    sender->GetComponent<SkillUser>()->EventHealSkill(sender, &Owner());
    attr->skillUser->EventHealedSkill(&Owner(), sender);
}

void Life::SetTeamColor(int idx) {
    if (idx == 0) lifeBar->Owner().Child(0)->GetComponent<Image>()->sprite = Sprite::Load("Images/UI/mp_texture_gfx");
}

}  // namespace lantern
