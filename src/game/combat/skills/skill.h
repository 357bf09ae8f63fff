#pragma once

#include "game/combat/creators/game_object_creator.h"

namespace lantern {

class AttributeContainer;
class ISkillState;
class Mover;
class SkillEffect;
class SkillEffectSkill;
class SkillMover;

ENUM(SortType, Distance, LifeRate, Random, Power);
ENUM(SortOrder, Ascending, Descending);
/// When its target becomes invalid a running skill is cancelled, or keeps firing at the last known position.
ENUM(TargetCheckType, Normal, Position);

/// One ability, on a child of the character. Once selected it runs itself: it walks into reach, faces its
/// target, starts, and fires its creators whenever its casting state says so. Effects may change it for a while.
class Skill : public Component {
public:
    MEMBER_ENUM(Type, Basic, Special, Passive);
    /// Whether the cool time starts at the first firing or at the start.
    MEMBER_ENUM(CoolApplyType, Create, Start);
    /// After a firing: keep the target, choose again, or choose one not yet fired at.
    MEMBER_ENUM(FireSearchType, Keep, Search, UniqueSearchDone);
    enum class Usability { None, OutOfReach, InReach };

    int level = 1;
    Type type = Type::Basic;
    std::string skillName;
    std::string skillDesc;
    float coolTime = 0;
    /// The cool time that it starts a battle with.
    float startCoolTime = 0;
    std::string animationName = "Attack";
    RangeType rangeType{};
    CoolApplyType coolApplyType = CoolApplyType::Create;
    FireSearchType fireSearchType = FireSearchType::Keep;
    /// Its radius is the skill's reach.
    TargetSearcherCircle targetSearcher;
    SortType sortType = SortType::Distance;
    SortOrder sortOrder = SortOrder::Ascending;
    TargetCheckType targetCheckType = TargetCheckType::Normal;
    std::vector<SkillSelectCondition> skillSelectConditions;
    /// Whether the timed effects that it made end with the use.
    bool isConcentration = false;
    bool isHarmful = true;
    bool canReflex = true;
    bool canParry = true;
    bool canDodge = true;
    bool canSplash = true;
    GameObjectCreators gameObjectCreators;
    FIELDS(Skill, Component, type, skillName, skillDesc, coolTime, startCoolTime, animationName, rangeType,
           coolApplyType, fireSearchType, targetSearcher, sortType, sortOrder, targetCheckType, skillSelectConditions,
           isConcentration, isHarmful, canReflex, canParry, canDodge, canSplash, gameObjectCreators)

    /// The main target, which is the first of `targets`.
    Ref<GameObject> target;
    ObjectList targets;
    bool usingSkill = false;
    float remainCoolTime = 0;
    Ref<GameObject> owner;
    /// Of the current use, or of the passive's application.
    Shared<SkillUseInfo> skillUseInfo;

    Event<Skill&> eventStartSkill;
    /// With whether the cool time was reset.
    Event<Skill&, bool> eventCancelSkill;
    Event<Skill&> eventEndSkill;
    /// Relayed from the effects that the template's own creators made.
    Event<Skill&, SkillEffect&> eventKill;
    Event<Skill&, SkillEffect&> eventApplyInstantEffect;
    Event<Skill&> eventUpgradeSkill;

    /// Chooses its targets among `seen`, unless it is a passive or cooling down.
    Usability CanSelectSkill(const ObjectList& seen);
    void SelectSkill() { selected = true; }
    /// Fires the creators; `createCount` is 0 for the first firing of a use.
    void Create(int createCount);
    void EndSkill();
    void CancelSkill(bool resetCool);
    void ResetCool() { remainCoolTime = 0; }

    void ApplyPassive();
    void DeapplyPassive() { gameObjectCreators.EndStuffs(); }

    // For the effects that change a skill.
    void AddSkillValue(SkillEffectSkill& effector, float value);
    void ModifySkillValue(const SkillEffectSkill& effector, float fromValue, float toValue);
    void RemoveSkillValue(SkillEffectSkill& effector, float value);
    void AddCreators(const GameObjectCreators& creators) { gameObjectCreators.AddCreators(creators); }
    void RemoveCreators(const GameObjectCreators& creators) { gameObjectCreators.RemoveCreators(creators); }
    /// The template's values come back when the last change of their kind is rolled back.
    void ChangeTargetType(SkillEffectSkill& effector, TargetType targetType);
    void RollbackTargetType(SkillEffectSkill& effector);
    void ChangeRequireCheckerCheckType(SkillEffectSkill& effector, ValueChecker::CheckType checkType);
    void RollbackRequireCheckerCheckType(SkillEffectSkill& effector);

    // For the screens.
    const std::string& GetTitleText() const { return skillName; }
    const std::string& GetDescText(bool /*simple*/) const { return skillDesc; }
    double GetUpgradeExp() const { return 0; }
    void UpgradeSkill();

    void Validate() const override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr std::size_t kModifierTypes = 5;

    bool SetTargets(const ObjectList& seen, const ObjectList* excluded, bool forSeeing);
    double SortKey(const GameObject& candidate, bool forSeeing, Vec3 from) const;
    bool CheckDistanceToTarget() const;
    void Approach();
    void StartSkill();
    void Reset(bool resetCool);
    void MakeUseInfo();
    void StartCoolTime(CoolApplyType moment);
    void OnCreateStuff(CreatedStuff& stuff);

    void Register(SkillEffectSkill& effector);
    /// Returns whether another change of the same sub-type is still registered.
    bool Unregister(SkillEffectSkill& effector);
    void ConsumeSkillValues();

    bool selected = false;
    Ref<AttributeContainer> ownerAttr;
    Ref<ISkillState> skillState;
    Ref<Mover> mover;
    Ref<SkillMover> skillMover;
    ObjectList firedTargets;
    Vec3 prevTargetPosition;
    /// The candidates of the target choice, each with what it is sorted by and its place among them.
    struct Candidate {
        double key;
        int order;
        GameObject* object;
    };
    std::vector<Candidate> tempEntities;

    std::array<std::vector<Ref<SkillEffectSkill>>, kModifierTypes> skillModValueEffectors;
    std::array<float, kModifierTypes> skillModValues{};
    std::vector<std::pair<Ref<GameObjectCreator>, TargetType>> oriTargetType;
    std::optional<ValueChecker::CheckType> oriCheckType;
};

}  // namespace lantern
