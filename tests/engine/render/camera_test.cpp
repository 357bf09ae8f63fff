/*
 * Checks that a camera's conversions between world and screen undo each other and match its
 * matrices, and that the main camera is found by its tag.
 */
#include "engine/render/camera.h"

#include "engine/scene/screen.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using CameraTest = SceneTest;

TEST_F(CameraTest, ScreenPointsAreInTheGamesUnitsAndAgreeWithWhatIsDrawn) {
    Screen::Current().pixels = {1920, 1080};
    LoadScene(R"(
children:
  Turned: {position: [1, 2, 3], rotation: [0, 90, 0], scale: 3, Camera: {fieldOfView: 90}}
  Shifted: {Camera: {fieldOfView: 90, lensShift: [0.5, -0.25]}}
  Flat: {position: [640, 360, 0], Camera: {orthographic: true, orthographicSize: 360}}
)");
    // Turned looks along +x, so the point is 10 ahead, 10 right and 5 up. At 90 degrees, 10 units
    // span 360 there, giving 640 + 360 = 1000 and 360 + 180 = 540; the scale of 3 must not count.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"Turned", {11, 7, -7}, {1000, 540, 10}},
        {"Shifted", {0, 0, 4}, {460, 450, 4}},
        {"Flat", {100, 50, 1}, {100, 50, 1}},
    };
    for (const auto& [name, world, screen] : cases) {
        SCOPED_TRACE(name);
        const Camera& camera = At<Camera>(name);
        EXPECT_LT(Distance(camera.WorldToScreenPoint(world), screen), 0.01);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), world), 0.01);
        const glm::vec4 clip = camera.ProjectionMatrix(16.0F / 9) * camera.ViewMatrix() * glm::vec4(world, 1);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0F) * Vec2(640, 360), Vec2(screen)), 0.01);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItRuns) {
    LoadScene("children: {Other: {Camera: }, Main: {tag: MainCamera, Camera: }}");
    EXPECT_EQ(Camera::Main().Get(), &At<Camera>("Main"));
    // Other still runs, but without the tag it must not step in.
    scene.Find("Main")->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace lantern
