/*
 * Sets up a bare battle scene and puts fighters on its two sides. The constructor loads the
 * tables, the scene and the effect pools, and lets one frame pass so that the profile can build
 * its roster. Girls are then woken from that roster, while opponents and monsters are created anew
 * and share `Enlist`. `Reset` clears the enemy side and the leftovers of the fight but keeps the
 * girls.
 */
#include "play/arena.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/character/character_object.h"
#include "game/character/rules/character_info.h"
#include "game/combat/creators/character_creator.h"
#include "game/combat/effects/skill_effect_system.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/view/effect.h"
#include "game/combat/view/text_mesh_value.h"
#include "game/foundation/rules/random_mt.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/profile/user.h"
#include "platform/settings.h"

namespace lantern {
namespace {

// For girls and opponents; monsters are enlisted with grade 1.
constexpr int kTopGrade = 6;

// `BackButtonManager` finds the camera and the quit popup by path, and the constructor finds
// `TextMeshCamera` by name, so these names must change together.
constexpr const char* kScene = R"(
children:
  Systems: {User: , SkillEffectSystem: , RegenLifeSystem: , BackButtonManager: {mainCameraObj: /MainCamera, popupTerminate: /Quit}}
  MainCamera: {extends: Scenery/MainCamera}
  TextMeshCamera: {Camera: {orthographic: true, depth: 1, cullingMask: 32, clears: false}}
  Scenery: {extends: Scenery/Stage}
  CanvasOverlay: {Canvas: }
  Quit: {extends: Scenes/shell/QuitPopup, active: false}
)";

Vec3 HomeOf(const CharacterCsvData& row) {
    // Read from the prefab and not from the fighter, whose own position changes as it moves.
    return Resources::Load("Prefabs/Character/" + row.prefab)->Position();
}

}  // namespace

Arena::Arena(int seed) {
    // The key has to be in place before the tables are loaded.
    CsvReader::tableKey = Settings::Load().tableKey;
    if (!LoadGameTables()) throw Error("the tables cannot be read");
    Resources::LoadScene(Document::ParseYaml(kScene, "arena.yaml"));
    Effect::StaticInit("Effects", nullptr);
    Projectile::StaticInit("Projectiles", nullptr);
    TextMeshValue::StaticInit("TextMeshValues", Scene::Current().Find("TextMeshCamera"));
    // The profile builds the roster in its first frame, and has nothing more to do here.
    Scene::Current().RunFrame(Time::kFixedStep);
    User::instance->SetEnabled(false);
    // The whole roster sleeps until `AddGirl` wakes the ones that are wanted.
    for (const auto& [id, girl] : User::instance->myAttrs) girl->Owner().SetActive(false);
    // Seeded last, so that random numbers drawn during the setup do not shift those of the fights.
    RandomMT::SetSeed(seed);
}

// Takes the girl out of the roster and makes no copy, so adding one id twice would list the same
// fighter twice.
Arena::Fighter Arena::AddGirl(const std::string& id) {
    User& user = *User::instance;
    const Fighter girl = user.myAttrs.At(id);
    user.userInfo->myCharacters.push_back(girl->characterInfo());
    user.myTeamAttrs[0].push_back(girl);
    girl->Owner().SetPosition(HomeOf(*girl->csvData));
    girl->Owner().SetActive(true);
    // The grade is raised first, so that setting the data and the reset both run with it in place.
    girl->characterInfo()->grade = kTopGrade;
    girl->SetCsvData(*girl->csvData);
    girl->Reset();
    return girls.emplace_back(girl);
}

Arena::Fighter Arena::AddOpponent(const std::string& id) {
    const CharacterCsvData& row = CharacterCsvData::dict.At(id);
    const Vec3 home = HomeOf(row);
    // Turns the home position half around the point x = -7.6, z = 0: a home at (-5, 0, 2) becomes
    // (-10.2, 0, -2).
    return Enlist(InstantiateCharacter(row, {.position = Vec3(-15.2F - home.x, 0, -home.z)}), id, kTopGrade);
}

Arena::Fighter Arena::AddMonster(const std::string& id) {
    const auto source = Resources::Load<AttributeContainer>("Prefabs/Monster/" + CharacterCsvData::dict.At(id).prefab);
    // The place follows from the number of enemies so far, opponents included. The seventh gets
    // row 1, place 1, and stands at (-4, 0, -1).
    const auto [row, place] = std::div(static_cast<int>(enemies.size()), 5);
    return Enlist(Instantiate(source, {.position = Vec3(row - 5, 0, place - 2)}), id, 1);
}

Arena::Fighter Arena::Enlist(const Fighter& enemy, const std::string& id, int grade) {
    CharacterInfo record;
    record.uniqueId = id;
    record.grade = grade;
    enemy->teamIdx = 1;
    enemy->BindBuild(record, CharacterCsvData::dict.At(id));
    enemy->Reset();
    return enemies.emplace_back(enemy);
}

void Arena::Reset() {
    // The list is emptied before anything is destroyed. An entry may be null by now if its fighter
    // is already gone.
    for (const Fighter& enemy : std::exchange(enemies, {})) {
        if (enemy) DestroyImmediate(&enemy->Owner());
    }
    CharacterCreator::RemoveAll();
    SkillEffectSystem::instance->RemoveAll();
    Projectile::DisableAll();
    TextMeshValue::DisableAll();
    Effect::DisableAll();
    // The girls stay in the line-up, and the random numbers run on without a new seed.
    for (const Fighter& girl : girls) {
        girl->Reset();
        girl->Owner().SetPosition(HomeOf(*girl->csvData));
    }
}

}  // namespace lantern
