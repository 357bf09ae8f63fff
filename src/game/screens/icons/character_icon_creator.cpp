/*
 * Photographs each active figure twice as it wakes, once for the portrait and once for the icon,
 * and saves both as PNG files named after the figure. One camera serves both shots, and each shot
 * sets its own zoom and figure position.
 */
#include "game/screens/icons/character_icon_creator.h"

#include "engine/assets/content.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace lantern {
namespace {

struct Shot {
    /// The figure's name follows.
    const char* path;
    int pixels;
    float halfHeight;
    /// The height on the figure that comes to lie in the middle.
    float focus;
};

constexpr float kDistance = 50;

void Take(const Shot& shot, Camera& camera, GameObject& figure) {
    camera.orthographicSize = shot.halfHeight;
    // Lowering the figure by `focus` puts that height on the camera's axis. The icon, with focus
    // 0.8 and half height 0.24, covers the heights from 0.56 to 1.04.
    figure.SetLocalPosition({0, -shot.focus, kDistance});
    figure.SetLocalRotation(FromEuler({0, 180, 0}));
    camera.Capture(shot.pixels, shot.pixels)
        .SavePng(fmt::format("{}/art/{}{}.png", Content::Root(), shot.path, figure.name));
}

}  // namespace

REGISTER_COMPONENT(CharacterIconCreator);

void CharacterIconCreator::Awake() {
    instance = this;
    Camera& camera = *characterUICamera;
    camera.Owner().SetActive(true);
    // Reads the camera's laid-out size before a shot changes it; the last line of Awake restores
    // it from here.
    const Shot portrait{"Images/Character/Image", 512, camera.orthographicSize, 0.58F};
    const Shot icon{"Images/UI/Icon/Icon", 256, 0.24F, 0.8F};

    const Ref<GameObject> figures = Scene::Current().Find("CreatorIconCharacter");
    for (const auto& figure : figures->Children()) {
        if (!figure->ActiveSelf()) continue;
        // As a child of the camera, the figure takes its local position relative to it.
        figure->SetParent(&camera.Owner(), Keep::Local);
        Take(portrait, camera, *figure);
        Take(icon, camera, *figure);
        figure->SetParent(figures, Keep::Local);
        figure->SetLocalPosition(Vec3(0));
        figure->SetLocalRotation(FromEuler(Vec3(0)));
    }
    camera.orthographicSize = portrait.halfHeight;
}

}  // namespace lantern
