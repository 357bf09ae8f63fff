/*
 * Builds an almost empty scene and the fighters, effects and creators that combat tests play out
 * in it. A test describes its objects as YAML, which is registered under a name, loaded as a
 * prefab and instantiated. `Fire` sends a creator's work from one fighter at another with the
 * shared `info` as context. `Apply` chains these steps and also runs frames, whereas after a bare
 * `Fire` that is up to the test.
 */
#include "game/combat/combat_fixture.h"

#include "engine/assets/resources.h"
#include "engine/ui/text_mesh.h"
#include "game/character/rules/character_info.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/random_mt.h"

namespace lantern {

CombatTest::CombatTest() {
    LoadScene(R"(
      children:
        Systems: {User: {enabled: false}, SkillEffectSystem: , RegenLifeSystem: , BackButtonManager: {mainCameraObj: /MainCamera, popupTerminate: /Quit}}
        MainCamera: {extends: Scenery/MainCamera}
        TextMeshCamera: {Camera: {orthographic: true}}
        CanvasOverlay: {Canvas: }
        Quit: {extends: Scenes/shell/QuitPopup, active: false}
    )");
    // The pools come after the scene, since the one for texts needs the camera object that was
    // just loaded.
    Effect::StaticInit("Effects", nullptr);
    Projectile::StaticInit("Projectiles", nullptr);
    TextMeshValue::StaticInit("TextMeshValues", scene.Find("TextMeshCamera"));
    // A fixed seed makes the random rolls the same in each run.
    RandomMT::SetSeed(1);
    row = {.openGrade = 1,
           .statType = AttributeType::strength,
           .attackType = AttackType::physical,
           .attack = 100,
           .life = 1000};
    info->attackType = AttackType::physical;
    info->rangeType = RangeType::Melee;
    RunFrames();
}

CombatTest::Fighter CombatTest::Spawn(int team, Vec3 position, const std::string& more) {
    // A plain text search decides this, so `Skill1` anywhere in `more` keeps the skills; otherwise
    // the list is emptied.
    const bool skilled = more.find("Skill1") != std::string::npos;
    Define("Dummy", skilled ? "extends: Combat/Fighter"
                            : "{extends: Combat/Fighter, SkillUser: {skillContainer: {skills: []}}}");
    // The path is new for each dummy, so one dummy's `more` does not end up in another's prefab.
    row.prefab = UniqueName();
    const std::string path = "Prefabs/Character/" + row.prefab;
    Define(path, fmt::format("{{extends: Dummy, {}}}", more));
    Fighter fighter = Instantiate(Resources::Load<AttributeContainer>(path), {.position = position});
    CharacterInfo record;
    record.grade = grade;
    fighter->teamIdx = team;
    // A monster needs no level table.
    const bool isMonster = std::exchange(row.isMonster, true);
    fighter->BindBuild(record, row);
    row.isMonster = isMonster;
    // Grades raise the stats, which the tests would rather not know.
    fighter->SetStatValue(ValueType::MultiplyBase, AttributeType::attack, 1);
    fighter->SetStatValue(ValueType::MultiplyBase, AttributeType::life, 1);
    // Takes 1 off the critical rate. A test that wants criticals must add more than that, as those
    // that add 3 do.
    AddRate(fighter, AttributeType::criticalRatePoint, -1);
    return fighter;
}

void CombatTest::DefineEffect(const std::string& name, const std::string& yaml) {
    Define("Prefabs/SkillEffect/" + name, fmt::format("{{CreatedStuff: , {}}}", yaml));
}

Ref<GameObjectCreator> CombatTest::MakeCreator(const std::string& yaml) {
    const std::string name = UniqueName();
    Define(name, fmt::format("{{{}}}", yaml));
    return Instantiate(Resources::Load<GameObjectCreator>(name));
}

void CombatTest::Apply(const std::string& yaml, const Fighter& creator, const Fighter& target) {
    // The effect has to be defined under this name before the creator that refers to it is made.
    const std::string name = UniqueName();
    DefineEffect(name, yaml);
    Fire(MakeCreator(fmt::format("extends: Combat/Apply, with: {{effect: {}}}", name)), creator, target);
    RunFrames();
}

void CombatTest::Fire(const Ref<GameObjectCreator>& creator, const Fighter& from, const Fighter& at) const {
    creator->Create(Firing::At(Body(from), Body(at), info));
}

double CombatTest::Hit(const Fighter& attacker, const Fighter& victim, double damage) {
    return victim->life->ApplyDamage(Body(attacker), damage, *info, killCheck);
}

Skill& CombatTest::SkillOf(const Fighter& fighter, int number) {
    // Skills are numbered from 1, as in the name `Skill1`, so number 1 reads index 0.
    return *fighter->skillUser->skillContainer.skills.at(number - 1);
}

void CombatTest::AddRate(const Fighter& fighter, AttributeType attribute, double rate) {
    fighter->AddStatValue(ValueType::AddRate, attribute, rate);
}

std::vector<std::string> CombatTest::Texts() {
    std::vector<std::string> texts;
    for (const auto& text : TextMeshValue::Pool().Spawned()) texts.push_back(text.As<TextMeshValue>()->textMesh->text);
    return texts;
}

}  // namespace lantern
