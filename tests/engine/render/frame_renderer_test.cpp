#include "engine/render/frame_renderer.h"

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/world_painter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/screen.h"
#include "platform/offscreen_context.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

MATCHER_P(Looks, hex, "") {
    const Color off = arg - *Color::FromHex(hex);
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03F;
}

/// Looks straight down on a ball that floats over the middle of a green floor, at 100 pixels to a unit.
/// The sun shines from the left, 45 degrees high.
class FrameRendererTest : public SceneTest {
protected:
    void SetUp() override {
        Screen::Current().pixels = {600, 600};
        LoadScene(R"(
children:
  Camera:
    position: [0, 10, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 3, background: "#00f"}
  Sun:
    rotation: [45, 90, 0]
    Light: {color: [0.6, 0.6, 0.6], ambient: [0.4, 0.4, 0.4], shadows: Hard, shadowColor: "#333"}
  Floor:
    layer: 3
    MeshRenderer: {model: {grid: [5, 5, 1, 1], color: "#0f0"}, materials: [Unlit]}
  Ball:
    MeshRenderer:
      model: {joint: Root, sphere: 0.5, at: [0, 1.5, 0], color: "#f00"}
      materials: [Toon, Outline]
      castsShadow: true
    Animation: {clips: {Rest: {}, Away: {joints: {Root:position: [0, 0, 2]}}}}
)");
    }

    OffscreenContext context;
    FrameRenderer renderer;
};

TEST_F(FrameRendererTest, SwitchesBetweenToonAndPlainAndShadowsOnAndOff) {
    const Bitmap toon = renderer.Capture();
    EXPECT_THAT(toon.At(10, 10), Looks("#00f"));
    EXPECT_THAT(toon.At(300, 300), Looks("#f00"));
    EXPECT_THAT(toon.At(346, 300), Looks("#9b0000"));
    EXPECT_THAT(toon.At(250, 300), Looks("#4a0512"));
    EXPECT_THAT(toon.At(450, 300), Looks("#030"));

    At<MeshRenderer>("Ball").materials = {{Shading::Plain}};
    At<Light>("Sun").shadows = LightShadows::None;
    const Bitmap plain = renderer.Capture();
    EXPECT_THAT(plain.At(300, 300), Looks("#d20000"));
    EXPECT_THAT(plain.At(250, 300), Looks("#0f0"));
    EXPECT_THAT(plain.At(450, 300), Looks("#0f0"));
}

TEST_F(FrameRendererTest, APoseMovesTheFigureAndItsShadow) {
    At<Animation>("Ball").Play("Away");
    const Bitmap picture = renderer.Capture();
    EXPECT_THAT(picture.At(300, 300), Looks("#0f0"));
    EXPECT_THAT(picture.At(300, 100), Looks("#f00"));
    EXPECT_THAT(picture.At(450, 100), Looks("#030"));
}

TEST_F(FrameRendererTest, BlendsEffectsOverWhatIsBehindThemOnly) {
    LoadScene(R"(
children:
  Glow:
    position: [0, 0.5, 0]
    MeshRenderer: {model: {disc: 1}, billboard: true, materials: [Additive], color: "#ff000080"}
  Smoke:
    position: [-2, 1, 0]
    ParticleSystem: {shape: Disc, additive: false, burst: 1, size: 0.5, colors: ["#0000ff80"]}
)");
    const Bitmap picture = renderer.Capture();
    EXPECT_THAT(picture.At(220, 300), Looks("#80ff00"));
    EXPECT_THAT(picture.At(346, 300), Looks("#9b0000"));
    EXPECT_THAT(picture.At(100, 300), Looks("#008080"));
}

TEST_F(FrameRendererTest, CamerasDrawTheirLayersInOrderOfDepth) {
    LoadScene(R"(
children:
  Under:
    position: [0, 10, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 1, depth: -1, cullingMask: 8}
)");
    At<Camera>("Camera").clears = false;
    At<Camera>("Camera").cullingMask = 1;
    const Bitmap picture = renderer.Capture();
    EXPECT_THAT(picture.At(300, 300), Looks("#f00"));
    EXPECT_THAT(picture.At(200, 300), Looks("#0f0"));
    EXPECT_THAT(picture.At(10, 10), Looks("#0f0"));
}

TEST_F(FrameRendererTest, AntiAliasingBlendsEdges) {
    scene.Find("Floor")->SetPosition({0.005F, 0, 0});
    QualitySettings::Current().antiAliasing = 4;
    EXPECT_THAT(renderer.Capture().At(50, 300), Looks("#008080"));
}

/// Scenery of many triangles is kept once it stands still; the frame must look as if it were drawn whole.
TEST_F(FrameRendererTest, StillSceneryIsCopiedInAndRedrawnWhenItChanges) {
    LoadScene(R"(
children:
  Meadow:
    position: [0, 0.01, -1]
    MeshRenderer: {model: {grid: [5, 3, 40, 40], color: "#0f0"}, materials: [Toon]}
)");
    const Camera& camera = At<Camera>("Camera");
    WorldPainter painter;
    const auto paint = [&] {
        const GlFramebuffer target(200, 200);
        WorldPainter::Clear(camera.background);
        painter.Paint(camera, {200, 200}, true);
        return target.Read();
    };
    const auto paintWhole = [&] {
        const GlFramebuffer target(200, 200);
        WorldPainter::Clear(camera.background);
        WorldPainter().Paint(camera, {200, 200});
        return target.Read();
    };

    for (int frame = 0; frame < 2; ++frame) {
        paint();
        EXPECT_EQ(painter.CopiedMeshes(), 0) << "after frame " << frame;
    }
    Bitmap kept;
    for (int frame = 2; frame < 4; ++frame) {
        kept = paint();
        // The floor, the meadow and the ball, which is resting too.
        EXPECT_EQ(painter.CopiedMeshes(), 3);
        EXPECT_EQ(kept.bytes, paintWhole().bytes) << "at frame " << frame;
    }

    // A change shows at once, and a set that has changed is kept again only once it has stayed.
    At<MeshRenderer>("Meadow").color = Color::FromHex("#f0f").value();
    const Bitmap recoloured = paint();
    EXPECT_NE(recoloured.bytes, kept.bytes);
    EXPECT_EQ(recoloured.bytes, paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 0);
    scene.Find("Ball")->SetPosition({1, 0, 0});
    EXPECT_EQ(paint().bytes, paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 0);
    paint();
    EXPECT_EQ(paint().bytes, paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 3);

    // One mesh of the kept ones moves while the rest stay; once they have stayed, it is drawn over their copy, and
    // their depths hide it where it sinks below the floor.
    for (int frame = 0; frame < 4; ++frame) {
        scene.Find("Ball")->SetPosition({-1, -1.5F - 0.1F * static_cast<float>(frame), 0});
        EXPECT_EQ(paint().bytes, paintWhole().bytes) << "at frame " << frame;
        EXPECT_EQ(painter.CopiedMeshes(), frame == 0 ? 0 : 2);
    }
}

TEST_F(FrameRendererTest, ACapturedViewKeepsAnEmptyBackgroundTransparent) {
    At<Camera>("Camera").background = kClear;
    const Bitmap icon = At<Camera>("Camera").Capture(64, 64);
    EXPECT_THAT(icon.At(32, 32), Looks("#f00"));
    EXPECT_EQ(icon.At(1, 1).a, 0);
    EXPECT_THAT(icon.At(5, 32), Looks("#00ff0080"));
}

}  // namespace
}  // namespace lantern
