/*
 * Runs one ability from the choice of targets to the end of its cool time. `CanSelectSkill` picks
 * the targets and, once the skill is selected, `FixedUpdate` drives `Approach` until the casting
 * state lets `StartSkill` run. From then on `Create` fires, and `EndSkill` or `CancelSkill` brings
 * the skill back to idle through `Reset`. A passive skips all that and fires once through
 * `ApplyPassive`. The use context is made anew for each use, so what an earlier use made keeps its
 * own.
 */
#include "game/combat/skills/skill.h"

#include "engine/core/error.h"
#include "game/character/attribute_container.h"
#include "game/combat/creators/skill_effect_creator.h"
#include "game/combat/effects/skill_effect_damage.h"
#include "game/combat/effects/skill_effect_skill.h"
#include "game/combat/fighter/eyer.h"
#include "game/combat/fighter/life.h"
#include "game/combat/fighter/mover.h"
#include "game/combat/skills/skill_mover.h"
#include "game/combat/skills/skill_state.h"
#include "game/combat/step_helpers.h"
#include "game/foundation/rules/list_extensions.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {

namespace {

// Answers true for a creator of another kind, for one without a prefab, and for an effect without
// any duration component, since `all_of` holds for an empty list.
bool MakesLastingEffects(const Ref<GameObjectCreator>& creator) {
    const auto effects = creator.As<SkillEffectCreator>();
    if (!effects || !effects->skillEffectPref) return true;
    return std::ranges::all_of(effects->skillEffectPref->Owner().GetComponents<SkillEffectDuration>(),
                               [](const auto& effect) { return std::isinf(effect->durationTime); });
}

}  // namespace

REGISTER_COMPONENT(Skill);

void Skill::Validate() const {
    if (type != Type::Passive && !GetComponent<ISkillState>())
        throw Error("a skill that is used needs a casting state");
    if (type == Type::Passive && isHarmful) throw Error("a passive is not harmful");
    if (type == Type::Passive && !std::ranges::all_of(gameObjectCreators.creators, MakesLastingEffects)) {
        throw Error("a passive is applied only once in a battle, so its effects must last forever");
    }
}

void Skill::Awake() {
    skillState = GetComponent<ISkillState>();
    owner = Owner().Parent();
    mover = owner->GetComponent<Mover>();
    ownerAttr = owner->GetComponent<AttributeContainer>();
    skillMover = GetComponent<SkillMover>();
    if (skillMover) skillMover->SetEnabled(false);
    for (const auto& creator : gameObjectCreators.creators) creator->eventCreateStuff.Add(this, &Skill::OnCreateStuff);
}

void Skill::OnCreateStuff(CreatedStuff& stuff) {
    if (const auto instant = stuff.GetComponent<SkillEffectCharacterInstant>()) {
        instant->eventApplyInstantEffect.Add(
            this, [this](SkillEffect& effect) { eventApplyInstantEffect.Raise(*this, effect); });
    }
    if (const auto damage = stuff.GetComponent<SkillEffectDamage>()) {
        damage->eventKill.Add(this, [this](SkillEffect& effect) { eventKill.Raise(*this, effect); });
    }
}

// Replaces `targets` and `target` as a side effect, even when a select condition then turns the
// skill down.
Skill::Usability Skill::CanSelectSkill(const ObjectList& seen) {
    if (type == Type::Passive || remainCoolTime > 0 || !SetTargets(seen, nullptr, true)) return Usability::None;
    for (const SkillSelectCondition& condition : skillSelectConditions) {
        if (!condition.Check(targets)) return Usability::None;
    }
    const float reach = targetSearcher.radius;
    return SqrLength(target->Position() - owner->Position()) < reach * reach ? Usability::InReach
                                                                             : Usability::OutOfReach;
}

double Skill::SortKey(const GameObject& candidate, bool forSeeing, Vec3 from) const {
    switch (sortType) {
        case SortType::Distance: {
            const float squared = SqrLength(candidate.Position() - from);
            // When choosing by sight, a candidate with this tag counts as one unit nearer, but
            // never less than 0. At distance 3 its key is 4 instead of 9, which puts it ahead of
            // one at 2.5 with 6.25.
            if (!forSeeing || candidate.tag != "DistanceMod") return squared;
            const float nearer = std::max(std::sqrt(squared) - 1, 0.0F);
            return nearer * nearer;
        }
        case SortType::LifeRate: return candidate.GetComponent<Life>()->lifeRate;
        case SortType::Power: return candidate.GetComponent<AttributeContainer>()->GetPower();
        default: return 0;
    }
}

bool Skill::SetTargets(const ObjectList& seen, const ObjectList* excluded, bool forSeeing) {
    // Sight holds only the living, so corpses take a search of their own.
    const bool wantsDead = targetSearcher.targetCondition.targetState != TargetCondition::State::Normal;
    if (wantsDead) targetSearcher.Search(&Owner(), Owner().Position(), targets);
    // Negated keys turn the ascending sort round: powers 10 and 30 become -10 and -30, so 30 comes
    // first.
    const double sign = sortOrder == SortOrder::Descending ? -1 : 1;
    tempEntities.clear();
    const ObjectList& candidates = wantsDead ? targets : seen;
    // The owner's place, read once for all of them.
    const Vec3 from = sortType == SortType::Distance && !candidates.empty() ? owner->Position() : Vec3(0);
    bool numbers = true;
    for (int order = 0; order < std::ssize(candidates); ++order) {
        if (!candidates[order]) continue;
        const double key = sign * SortKey(*candidates[order], forSeeing, from);
        numbers = numbers && !std::isnan(key);
        tempEntities.push_back({key, order, candidates[order].Get()});
    }
    if (sortType == SortType::Random) {
        ListExtensions::Shuffle(tempEntities);
    } else if (numbers) {
        // Ties keep the order in which they were seen, as they would in a stable sort by the key alone.
        std::ranges::sort(tempEntities, {}, [](const Candidate& each) { return std::pair(each.key, each.order); });
    } else {
        // A key that is not a number compares with none, and stops where the insertion sort leaves it.
        ListExtensions::StableSort(tempEntities, [](const auto& a, const auto& b) { return a.key - b.key; });
    }

    // In a search for the dead `candidates` is this very list, so it may be cleared only after
    // `tempEntities` has been filled from it.
    targets.clear();
    const AttributeContainer* ownerAttributes = nullptr;
    for (const auto& [key, order, candidate] : tempEntities) {
        if (!targetSearcher.IsValidTarget(*owner, ownerAttributes, candidate) ||
            (excluded && Contains(*excluded, candidate)))
            continue;
        targets.emplace_back(candidate);
        // The size is at least 1 here, so a limit of 0 is never met and sets no limit.
        if (std::ssize(targets) == targetSearcher.targetLimitCount) break;
    }
    target = targets.empty() ? nullptr : targets.front();
    return !targets.empty();
}

bool Skill::CheckDistanceToTarget() const {
    return target && SqrLength(target->Position() - owner->Position()) <= targetSearcher.radius * targetSearcher.radius;
}

void Skill::FixedUpdate() {
    CountDownToZero(remainCoolTime);
    if (!selected) return;
    if (!usingSkill) return Approach();
    // With `TargetCheckType::Position`, or while the state refuses to be cancelled, the use goes
    // on without a valid target.
    if (targetCheckType == TargetCheckType::Normal && skillState->CanCancel() &&
        !targetSearcher.IsValidTarget(*owner, target)) {
        CancelSkill(false);
    }
}

// Runs at every step between selection and start. Out of reach it walks on; in reach it stands and
// faces the target, and tries again at the next step if the state cannot start yet.
void Skill::Approach() {
    const bool inReach = CheckDistanceToTarget();
    const bool starts = inReach && skillState->CanStart();
    if (!starts && !targetSearcher.IsValidTarget(*owner, target)) {
        mover->SetEnabled(false);
        return CancelSkill(false);
    }
    if (!inReach) return mover->WalkTo(target->Position());

    // Read before the start, whose listeners may change or drop the target.
    const Vec3 targetPosition = target->Position();
    // Must come before `StartSkill`: a skill mover without a start delay sets the mover walking in
    // there, and switching it off afterwards would stop that move.
    mover->SetEnabled(false);
    if (starts) StartSkill();
    owner->LookAt(targetPosition);
}

// Takes a snapshot: a modifier that changes later does not touch this use. A haste rate of 0.2 and
// a haste modifier of 0.1 give 1.3.
void Skill::MakeUseInfo() {
    using Modifier = SkillEffectSkill::Type;
    skillUseInfo = MakeShared<SkillUseInfo>(SkillUseInfo{
        .skillName = Owner().name,
        .attackType = ownerAttr->csvData ? ownerAttr->csvData->attackType : AttackType{},
        .rangeType = rangeType,
        .valueRate = 1 + skillModValues[ToInt(Modifier::ValueRate)],
        .haste =
            1 + static_cast<float>(ownerAttr->GetRate(AttributeType::haste)) + skillModValues[ToInt(Modifier::Haste)],
        .canReflex = canReflex,
        .isHarmful = isHarmful,
        .canParry = canParry,
        .canDodge = canDodge,
        .canSplash = canSplash,
    });
}

void Skill::StartCoolTime(CoolApplyType moment) {
    // Later firings of the same use come here too. With a cool time of 5, one that comes half a
    // second after the first finds 4.5 left and does not start it over.
    if (coolApplyType == moment && remainCoolTime == 0) remainCoolTime = coolTime;
}

void Skill::StartSkill() {
    MakeUseInfo();
    firedTargets.clear();
    usingSkill = true;
    StartCoolTime(CoolApplyType::Start);
    if (skillMover) {
        skillMover->SetEnabled(true);
        skillMover->Init(target);
    }
    eventStartSkill.Raise(*this);
}

void Skill::Create(int createCount) {
    // The modifiers are already in this use's context, so using them up at the first firing does
    // not weaken the later ones.
    if (createCount == 0) ConsumeSkillValues();
    // Without a target it fires at the place where the last one stood when it was fired at.
    gameObjectCreators.Create({owner, target, owner, target ? target->Position() : prevTargetPosition, skillUseInfo});
    if (target) prevTargetPosition = target->Position();
    // Recorded before the new search, so that `UniqueSearchDone` passes over the target just fired
    // at. `Search` excludes nobody and may choose it again.
    firedTargets.push_back(target);
    if (fireSearchType != FireSearchType::Keep) {
        SetTargets(ownerAttr->eyer->seeingEntities, fireSearchType == FireSearchType::Search ? nullptr : &firedTargets,
                   false);
    }
    StartCoolTime(CoolApplyType::Create);
}

void Skill::EndSkill() {
    // Comes before the event, so that listeners find the skill idle.
    Reset(false);
    eventEndSkill.Raise(*this);
}

void Skill::CancelSkill(bool resetCool) {
    Reset(resetCool);
    eventCancelSkill.Raise(*this, resetCool);
}

void Skill::Reset(bool resetCool) {
    prevTargetPosition = {};
    firedTargets.clear();
    selected = false;
    usingSkill = false;
    if (skillMover) skillMover->SetEnabled(false);
    if (isConcentration) gameObjectCreators.EndStuffs();
    // Goes back to the cool time of a battle's start, not to the full `coolTime`. Without a reset,
    // the time left keeps running down.
    if (resetCool) remainCoolTime = startCoolTime;
}

void Skill::ApplyPassive() {
    // A character that has never been shown has no stats to apply it to yet.
    if (!owner) return;
    MakeUseInfo();
    // `MakeUseInfo` copies these from fields that are true by default, so a passive has to clear
    // them here.
    skillUseInfo->canReflex = skillUseInfo->canParry = skillUseInfo->canDodge = skillUseInfo->canSplash = false;
    skillUseInfo->isPassive = true;
    gameObjectCreators.Create(Firing::At(owner, owner, skillUseInfo));
}

void Skill::UpgradeSkill() {
    ++level;
    eventUpgradeSkill.Raise(*this);
}

}  // namespace lantern
