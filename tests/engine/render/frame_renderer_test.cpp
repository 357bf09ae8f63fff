#include "engine/render/frame_renderer.h"

#include <thread>

#include "engine/animation/animation.h"
#include "engine/core/text_util.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/world_painter.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/screen.h"
#include "engine/ui/text.h"
#include "platform/offscreen_context.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

MATCHER_P(Looks, hex, "") {
    const Color off = arg - *Color::FromHex(hex);
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03F;
}

/// The camera over the floor and the sun of the scenes below.
constexpr std::string_view kView = R"(
children:
  Camera:
    position: [0, 10, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 3, background: "#00f"}
  Sun:
    rotation: [45, 90, 0]
    Light: {color: [0.6, 0.6, 0.6], ambient: [0.4, 0.4, 0.4], shadows: Hard, shadowColor: "#333"}
)";

/// A ball that floats over the middle of the floor, jointed, with its outline and its shadow, and a clip that takes it
/// away.
constexpr std::string_view kBall = R"(
  Ball:
    MeshRenderer:
      model: {joint: Root, sphere: 0.5, at: [0, 1.5, 0], color: "#f00"}
      materials: [Toon, Outline]
      castsShadow: true
    Animation: {clips: {Rest: {}, Away: {joints: {Root:position: [0, 0, 2]}}}}
)";

/// With the ball, a mesh of every other solid kind: the flat floor, a plain ball and a glow.
constexpr std::string_view kOtherMeshes = R"(
  Floor:
    MeshRenderer: {model: {grid: [5, 5, 1, 1], color: "#0f0"}, materials: [Unlit]}
  Plain:
    position: [1.5, 0.5, 0]
    MeshRenderer: {model: {sphere: 0.4, color: "#ff0"}, materials: [Plain]}
  Glow:
    position: [-1, 0.5, 1]
    MeshRenderer: {model: {disc: 1}, billboard: true, materials: [Additive], color: "#ff000080"}
)";

/// Looks straight down on a ball that floats over the middle of a green floor, at 100 pixels to a unit.
/// The sun shines from the left, 45 degrees high.
class FrameRendererTest : public SceneTest {
protected:
    void SetUp() override {
        Screen::Current().pixels = {600, 600};
        LoadScene(std::string(kView) + std::string(kBall) + R"(
  Floor:
    layer: 3
    MeshRenderer: {model: {grid: [5, 5, 1, 1], color: "#0f0"}, materials: [Unlit]}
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

TEST_F(FrameRendererTest, ReleasingTheCompilerChangesNoFrameAndLeavesProgramsToBeMade) {
    const Bitmap before = renderer.Capture();
    FrameRenderer::ReleaseCompiler();
    EXPECT_EQ(renderer.Capture().bytes, before.bytes);
    // A renderer made afterwards compiles all of its programs again.
    FrameRenderer later;
    EXPECT_EQ(later.Capture().bytes, before.bytes);
}

// Where the driver offers pipelines, the kinds of mesh that pass their colour on share one fragment program, and plain,
// flat and glow one vertex program, so that it builds each program's code once; each kind draws to the byte as with a
// linked program of its own. Every kind is here: toon, outline and shadow on the ball, flat on the floor, plain, glow,
// and a see-through flat haze.
TEST_F(FrameRendererTest, MeshesThatSharePipelinesDrawAsWithProgramsOfTheirOwn) {
    if (!GlPipeline::Offered()) GTEST_SKIP() << "this driver puts no programs together";
    LoadScene(std::string(kView) + std::string(kBall) + std::string(kOtherMeshes) + R"(
  Haze:
    position: [1, 0.5, -1]
    MeshRenderer: {model: {disc: 1}, billboard: true, materials: [Transparent], color: "#ffffff60"}
)");
    At<Animation>("Ball").Play("Away");
    const Camera& camera = At<Camera>("Camera");
    const auto paint = [&](bool share) {
        const GlFramebuffer target(300, 300);
        WorldPainter painter({}, share);
        painter.Paint(camera, {300, 300}, camera.background);
        return target.Read();
    };
    const Bitmap own = paint(false);
    EXPECT_EQ(paint(true).bytes, own.bytes);
    EXPECT_THAT(own.At(150, 150), testing::Not(Looks("#00f"))) << "the scene is drawn at all";
}

// Meshes of up to 65,536 vertices are indexed with two bytes, larger ones with four: either way a floor covers the
// same pixels as one of a single quad.
TEST_F(FrameRendererTest, AMeshDrawsAllOfItselfHoweverManyVerticesItHas) {
    scene.Find("Ball")->SetActive(false);
    scene.Find("Floor")->SetActive(false);
    const auto floorOf = [&](int cells) {
        const std::string name = fmt::format("Floor{}", cells);
        LoadScene(fmt::format(R"(
children:
  {}:
    MeshRenderer: {{model: {{grid: [4, 4, {}, {}], color: "#f0f"}}, materials: [Unlit]}}
)",
                              name, cells, cells));
        const Bitmap picture = renderer.Capture();
        scene.Find(name)->SetActive(false);
        return picture;
    };
    const Bitmap one = floorOf(1);
    EXPECT_THAT(one.At(300, 300), Looks("#f0f"));
    EXPECT_THAT(one.At(20, 20), Looks("#00f"));
    // 65,536 vertices and 90,601.
    for (const int cells : {255, 300}) EXPECT_TRUE(floorOf(cells).bytes == one.bytes) << cells << " cells a side";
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

TEST_F(FrameRendererTest, EachCameraDrawsOnlyTheLayersThatItShows) {
    // A close-up over the whole view that shows only a small marker: neither the floor nor the ball comes with it.
    LoadScene(R"(
children:
  CloseUp:
    position: [0, 10, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 1, depth: 1, clears: false, cullingMask: 16}
  Marker:
    layer: 4
    position: [0, 2, 0]
    MeshRenderer: {model: {box: [0.2, 0.2, 0.2], color: "#ff0"}, materials: [Unlit]}
)");
    const Bitmap picture = renderer.Capture();
    EXPECT_THAT(picture.At(300, 300), Looks("#ff0"));
    EXPECT_THAT(picture.At(150, 300), Looks("#0f0"));
    EXPECT_THAT(picture.At(10, 10), Looks("#00f"));
}

TEST_F(FrameRendererTest, AntiAliasingBlendsEdges) {
    scene.Find("Floor")->SetPosition({0.005F, 0, 0});
    QualitySettings::Current().antiAliasing = 4;
    EXPECT_THAT(renderer.Capture().At(50, 300), Looks("#008080"));
}

/// A meadow of many triangles, which is worth keeping once it stands still, a stone of few, a lamp whose glow hangs
/// over the ball, a lantern of glass, and sparks.
constexpr std::string_view kStillScenery = R"(
children:
  Meadow:
    position: [0, 0.01, -1]
    MeshRenderer: {model: {grid: [5, 3, 40, 40], color: "#0f0"}, materials: [Toon]}
  Stone:
    position: [2, 0.2, 2]
    MeshRenderer: {model: {box: [0.3, 0.3, 0.3], color: "#888"}, materials: [Plain]}
  Lamp:
    position: [0.3, 2.5, 0.3]
    MeshRenderer:
      model: {parts: [{box: [0.1, 0.1, 0.1], color: "#fff"}, {disc: 0.6, halo: true, glow: 1, turn: [-90, 0, 0], color: "#603060"}]}
      materials: [{shading: Plain, color: "#f80"}]
  Lantern:
    position: [-2, 0.5, -2]
    MeshRenderer:
      model: {parts: [{box: [0.4, 0.4, 0.4], color: "#fff"}, {disc: 0.5, halo: true, glow: 1, turn: [-90, 0, 0], at: [0, 0.3, 0], color: "#303060"}]}
      materials: [Plain, {shading: Transparent, color: "#ffffff60"}]
  Sparks:
    position: [-2, 1, 1]
    ParticleSystem: {shape: Disc, additive: false, burst: 8, speed: 1.5, size: 0.15, colors: ["#ff0"]}
)";

/// Does the work and counts it, but says that the first took `firstMs` and every later one `laterMs`: the kept
/// scenery's drawing, then its copies.
StillBackdrop::Stopwatch Stopwatch(int& timed, double firstMs, double laterMs) {
    return [&timed, firstMs, laterMs](const std::function<void()>& work) {
        work();
        return timed++ == 0 ? firstMs : laterMs;
    };
}

/// Off screen, and laid out as a window may be: with a stencil, blue first and top row first.
class StillSceneryTest : public FrameRendererTest, public testing::WithParamInterface<GlLayout> {};

/// Scenery of many triangles is kept once it stands still; the frame must look as if it were drawn whole.
TEST_P(StillSceneryTest, IsCopiedInAndRedrawnWhenItChanges) {
    LoadScene(std::string(kStillScenery));
    const Camera& camera = At<Camera>("Camera");
    // The picture is drawn and copied twice while copies are timed, and a copy is the quicker, whatever the load.
    int timed = 0;
    WorldPainter painter(Stopwatch(timed, 10, 1));
    const auto paint = [&] {
        const GlFramebuffer target(200, 200, GetParam());
        painter.Paint(camera, {200, 200}, camera.background);
        return target.Read();
    };
    const auto paintWhole = [&] {
        const GlFramebuffer target(200, 200, GetParam());
        WorldPainter::Clear(camera.background);
        WorldPainter().Paint(camera, {200, 200});
        return target.Read();
    };

    // The floor, the meadow, the lamp and the lantern are kept. The ball rests too, but a posed figure never is, and
    // the stone still moves.
    Bitmap kept;
    for (int frame = 0; frame < 4; ++frame) {
        scene.Find("Stone")->SetPosition({2, 0.2F, 2 - 0.1F * static_cast<float>(frame)});
        kept = paint();
        EXPECT_EQ(painter.CopiedMeshes(), frame < 2 ? 0 : 4) << "at frame " << frame;
        EXPECT_TRUE(kept.bytes == paintWhole().bytes) << "at frame " << frame;
    }
    // The stone comes to rest: it is drawn over the copy, which is too little to draw the picture again for.
    for (int frame = 0; frame < 3; ++frame) {
        kept = paint();
        EXPECT_EQ(painter.CopiedMeshes(), 4) << "at frame " << frame;
        EXPECT_TRUE(kept.bytes == paintWhole().bytes) << "at frame " << frame;
    }

    // A change to a kept mesh shows at once, and the set is kept again only once it has stayed.
    At<MeshRenderer>("Meadow").color = Color::FromHex("#f0f").value();
    const Bitmap recoloured = paint();
    EXPECT_FALSE(recoloured.bytes == kept.bytes);
    EXPECT_TRUE(recoloured.bytes == paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 0);
    scene.Find("Meadow")->SetPosition({0, 0.02F, -1});
    EXPECT_TRUE(paint().bytes == paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 0);
    paint();
    EXPECT_TRUE(paint().bytes == paintWhole().bytes);
    EXPECT_EQ(painter.CopiedMeshes(), 5);

    // A figure that moves is drawn over the copy, and the copied depths hide it where it sinks below the floor.
    for (int frame = 0; frame < 4; ++frame) {
        scene.Find("Ball")->SetPosition({-1, -1.5F - 0.1F * static_cast<float>(frame), 0});
        EXPECT_TRUE(paint().bytes == paintWhole().bytes) << "at frame " << frame;
        EXPECT_EQ(painter.CopiedMeshes(), 5);
    }
    EXPECT_EQ(timed, 3);

    // The lamp's own colour tints its halo, also in a channel that its material keeps from its body.
    At<MeshRenderer>("Lamp").color = Color{1, 1, 0.1F, 1};
    for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(paint().bytes == paintWhole().bytes) << "at frame " << frame;
}

/// Halos are taken out of kept scenery where something comes in front of them, from a picture of the scenery before
/// its halos that holds only the boxes of the frame that they lie in, packed closer than the frame holds them.
TEST_P(StillSceneryTest, TakesHalosOutWhereAFigurePassesInFrontOfThem) {
    LoadScene(std::string(kStillScenery));
    const Camera& camera = At<Camera>("Camera");
    int timed = 0;
    WorldPainter painter(Stopwatch(timed, 10, 1));
    constexpr int kSide = 200;
    const auto paint = [&](WorldPainter& by, bool clears) {
        const GlFramebuffer target(kSide, kSide, GetParam());
        if (!clears) WorldPainter::Clear(camera.background);
        by.Paint(camera, {kSide, kSide}, clears ? std::optional(camera.background) : std::nullopt);
        return target.Read();
    };
    // Moves the ball a step of `steps` on its way, and checks the frame against one drawn whole.
    const auto step = [&](Vec3 to, int frame, int steps) {
        const float along = static_cast<float>(frame) / static_cast<float>(steps - 1);
        scene.Find("Ball")->SetPosition(glm::mix(Vec3(-0.8F, 0, 0.3F), to, along));
        const Bitmap kept = paint(painter, true);
        WorldPainter whole;
        EXPECT_TRUE(kept.bytes == paint(whole, false).bytes) << "at frame " << frame;
    };
    // The halos stand away from the frame's corner. The ball passes under the lamp's, then over the lantern's.
    scene.Find("Lantern")->SetPosition({2.4F, 0.5F, 1.6F});
    for (int frame = 0; frame < 12; ++frame) {
        step({2.4F, 0, 1.8F}, frame, 12);
        if (frame < 2) continue;
        EXPECT_EQ(painter.CopiedMeshes(), 5) << "at frame " << frame;
        const GlStoredTarget* bare = painter.Backdrop().Bare();
        ASSERT_TRUE(bare) << "at frame " << frame;
        // The two halos lie apart, and their boxes are packed closer than the box that they span.
        const std::vector<StillBackdrop::BarePart>& parts = painter.Backdrop().BareParts();
        ASSERT_GE(parts.size(), 2U) << "at frame " << frame;
        PixelBox span = parts.front().inPicture;
        for (auto part = parts.begin(); part != parts.end(); ++part) {
            span = {glm::min(span.low, part->inPicture.low), glm::max(span.high, part->inPicture.high)};
            const PixelBox in{part->at, part->at + part->inPicture.high - part->inPicture.low};
            EXPECT_TRUE(glm::all(glm::lessThanEqual(in.high, bare->Size()))) << "at frame " << frame;
            for (auto other = std::next(part); other != parts.end(); ++other) {
                const PixelBox otherIn{other->at, other->at + other->inPicture.high - other->inPicture.low};
                EXPECT_TRUE(in.Intersect(otherIn).IsEmpty()) << "at frame " << frame;
            }
        }
        const glm::ivec2 spanned = span.high - span.low;
        EXPECT_LT(bare->Size().x * bare->Size().y, spanned.x * spanned.y) << "at frame " << frame;
    }

    // Without the lantern the scenery is drawn again, and its picture before the lamp's halo takes less room: the
    // larger one serves again, and the ball passes under the lamp's halo again.
    const glm::ivec2 largerSize = painter.Backdrop().Bare()->Size();
    scene.Find("Lantern")->SetActive(false);
    SCOPED_TRACE("without the lantern");
    for (int frame = 0; frame < 8; ++frame) step({1.2F, 0, 0.9F}, frame, 8);
    EXPECT_EQ(painter.CopiedMeshes(), 4);
    ASSERT_EQ(painter.Backdrop().BareParts().size(), 1U);
    const glm::ivec2 needed =
        painter.Backdrop().BareParts().front().inPicture.high - painter.Backdrop().BareParts().front().inPicture.low;
    EXPECT_TRUE(glm::any(glm::lessThan(needed, largerSize)));
    EXPECT_EQ(painter.Backdrop().Bare()->Size(), largerSize);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StillSceneryTest,
                         testing::Values(GlLayout{}, GlLayout{GL_DEPTH24_STENCIL8, true, true}));

TEST_F(FrameRendererTest, StillSceneryIsDrawnAnewWhereCopyingItIsNoQuicker) {
    LoadScene(std::string(kStillScenery));
    const Camera& camera = At<Camera>("Camera");
    int timed = 0;
    WorldPainter painter(Stopwatch(timed, 1, 1));
    const auto paint = [&](int side, WorldPainter& by) {
        const GlFramebuffer target(side, side);
        by.Paint(camera, {side, side}, camera.background);
        return target.Read();
    };

    // Drawn twice, kept, then copied twice while the copies are timed against the drawing.
    std::vector<std::size_t> copied;
    for (int frame = 0; frame < 6; ++frame) {
        const Bitmap picture = paint(200, painter);
        copied.push_back(painter.CopiedMeshes());
        WorldPainter whole;
        EXPECT_TRUE(picture.bytes == paint(200, whole).bytes) << "at frame " << frame;
    }
    EXPECT_THAT(copied, testing::ElementsAre(0, 0, 5, 5, 0, 0));
    EXPECT_EQ(timed, 3);

    // Another view is tried again, and so is the first one on coming back to it.
    for (int frame = 0; frame < 3; ++frame) paint(100, painter);
    EXPECT_EQ(painter.CopiedMeshes(), 5);
    EXPECT_EQ(timed, 5);
    copied.clear();
    for (int frame = 0; frame < 6; ++frame) {
        paint(200, painter);
        copied.push_back(painter.CopiedMeshes());
    }
    EXPECT_THAT(copied, testing::ElementsAre(0, 0, 5, 5, 0, 0));
    EXPECT_EQ(timed, 8);
}

/// The interface over kept scenery is kept too, over a copy of it, wherever nothing else was drawn; so all else that
/// is drawn must lie in the boxes that the painter tells of.
TEST_F(FrameRendererTest, AllThatIsDrawnOverKeptSceneryLiesInTheBoxesToldOf) {
    LoadScene(std::string(kStillScenery));
    const Camera& camera = At<Camera>("Camera");
    int timed = 0;
    WorldPainter painter(Stopwatch(timed, 10, 1));
    constexpr int kSide = 200;
    At<Animation>("Ball").Play("Away");
    for (int frame = 0; frame < 6; ++frame) {
        scene.Find("Ball")->SetPosition({0.3F * static_cast<float>(frame) - 1, 0.5F, 0});
        RunFrames(3);
        const GlFramebuffer target(kSide, kSide);
        // Far depths, so that whatever is drawn where no depths were copied shows.
        glClearDepthf(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        painter.Paint(camera, {kSide, kSide}, camera.background);
        const Bitmap picture = target.Read();
        const std::optional<Underlay> kept = painter.Kept();
        if (frame < 2) continue;
        ASSERT_TRUE(kept) << "at frame " << frame;

        Bitmap scenery(kSide, kSide);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept->picture->Name());
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, scenery.bytes.data());
        int changed = 0;
        int boxed = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const bool inBox = std::ranges::any_of(kept->drawnOver, [&](const PixelBox& box) {
                    return x >= box.low.x && x < box.high.x && y >= box.low.y && y < box.high.y;
                });
                boxed += inBox ? 1 : 0;
                // The picture reads top row first, the scenery bottom row first.
                const auto pixel = [&](const Bitmap& bitmap, int row) {
                    return std::span(bitmap.bytes).subspan(std::size_t{4} * (row * kSide + x), 4);
                };
                if (std::ranges::equal(pixel(picture, kSide - 1 - y), pixel(scenery, y))) continue;
                ++changed;
                ASSERT_TRUE(inBox) << "at frame " << frame << ", pixel " << x << ", " << y;
            }
        }
        // The ball, its shadow, the stone, the halo and the sparks; and much is left to copy.
        EXPECT_GT(changed, 1000) << "at frame " << frame;
        EXPECT_LT(boxed, kSide * kSide * 2 / 3) << "at frame " << frame;
    }
}

/// A kept halo is drawn again only where something is drawn over it; the rest of it is shown as it was kept, and
/// counts as scenery to the interface over it.
TEST_F(FrameRendererTest, AKeptHaloIsDrawnAgainOnlyWhereSomethingComesOverIt) {
    // A wide halo under the ball, which covers only the middle of it.
    LoadScene(std::string(kStillScenery) + R"(
  Moon:
    position: [0, 0.3, 0]
    MeshRenderer:
      model: {parts: [{box: [0.1, 0.1, 0.1], color: "#fff"}, {disc: 2.5, halo: true, glow: 1, turn: [-90, 0, 0], color: "#202040"}]}
      materials: [Plain]
)");
    const Camera& camera = At<Camera>("Camera");
    int timed = 0;
    WorldPainter painter(Stopwatch(timed, 10, 1));
    constexpr int kSide = 200;
    const auto paint = [&](WorldPainter& by, bool clear) {
        const GlFramebuffer target(kSide, kSide);
        if (clear) WorldPainter::Clear(camera.background);
        by.Paint(camera, {kSide, kSide}, clear ? std::nullopt : std::optional(camera.background));
        return target.Read();
    };
    for (int frame = 0; frame < 5; ++frame) {
        scene.Find("Ball")->SetPosition({0.1F * static_cast<float>(frame), 0, 0});
        const Bitmap kept = paint(painter, false);
        WorldPainter whole;
        EXPECT_TRUE(kept.bytes == paint(whole, true).bytes) << "at frame " << frame;
        if (frame < 2) continue;
        ASSERT_GT(painter.CopiedMeshes(), 0) << "at frame " << frame;
        CellGrid boxed{{kSide, kSide}, 1};
        for (const PixelBox& box : painter.DrawnOver()) boxed.Mark(box);
        // The ball, its shadow, the sparks and the lamp's small halo over the ball take a quarter of the view; the
        // moon's halo alone takes four fifths.
        EXPECT_LT(std::ranges::count(boxed.marked, 1), kSide * kSide / 2) << "at frame " << frame;
    }
}

/// Where nothing but the interface goes over kept scenery, the frame takes the scenery's colours only from the
/// interface's copies or the colours that it owes: each frame must still look as if it were drawn whole, also with
/// a camera that draws after the first one, and while the interface's atlas overflows and its quads go straight in.
TEST_F(FrameRendererTest, KeptSceneryUnderTheInterfaceGivesTheFramesDrawnWhole) {
    LoadScene(std::string(kStillScenery) + R"(
  Hud:
    Canvas: {reference: [600, 600]}
    children:
      Panel: {RectTransform: {anchor: bottomLeft, size: [600, 260]}, Image: {color: "#40206080"}}
      Badge: {RectTransform: {anchor: topRight, size: 150}, Image: {color: "#fff"}}
      Flood: {RectTransform: {anchor: topLeft}, Text: {fontSize: 300, align: bottomLeft}}
  Over:
    position: [0, 10, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 3, depth: 1, clears: false, cullingMask: 16}
  Marker:
    layer: 4
    position: [1.2, 2, -1.2]
    MeshRenderer: {model: {box: [0.4, 0.4, 0.4], color: "#ff0"}, materials: [Unlit]}
)");
    At<Camera>("Camera").cullingMask = ~16;
    At<Animation>("Ball").Play("Away");
    std::string flood;
    for (char32_t syllable = U'가'; syllable < U'가' + 60; ++syllable) flood += EncodeUtf8({&syllable, 1});

    struct Case {
        const char* what;
        bool over;
        bool overflows;
    };
    for (const auto& [what, over, overflows] :
         {Case{"the interface alone", false, false}, Case{"a camera after the first", true, false},
          Case{"an atlas that overflows", false, true}}) {
        scene.Find("Over")->SetActive(over);
        At<Text>("Hud/Flood").text = overflows ? flood : "";
        int timed = 0;
        FrameRenderer kept(Stopwatch(timed, 10, 1));
        // Kept from the third frame on; the copies of the third and fourth are timed.
        for (int frame = 0; frame < 8; ++frame) {
            scene.Find("Ball")->SetPosition({0.3F * static_cast<float>(frame) - 1, 0.5F, 0});
            RunFrames(3);
            EXPECT_TRUE(kept.Capture().bytes == FrameRenderer().Capture().bytes) << what << ", at frame " << frame;
        }
        EXPECT_EQ(timed, 3) << what;
    }
}

TEST_F(FrameRendererTest, ARendererPreparedOnAnotherThreadDrawsTheSameFramesAndPreparingDrawsNothing) {
    // Every kind of mesh, and from the third frame on kept scenery with its halos under an interface.
    LoadScene(std::string(kStillScenery) + std::string(kOtherMeshes).substr(1) + R"(
  Haze:
    position: [1, 0.5, -1]
    MeshRenderer: {model: {disc: 1}, billboard: true, materials: [Transparent], color: "#ffffff60"}
  Hud:
    Canvas: {reference: [600, 600]}
    children:
      Panel: {RectTransform: {anchor: bottomLeft, size: [600, 260]}, Image: {color: "#40206080"}}
      Label: {RectTransform: {anchor: topLeft, size: [300, 100]}, Text: {text: 등불, fontSize: 60}}
)");
    const auto frames = [](FrameRenderer& painter) {
        std::vector<Bitmap> drawn;
        for (int frame = 0; frame < 4; ++frame) drawn.push_back(painter.Capture());
        return drawn;
    };
    const std::vector<Bitmap> unprepared = frames(renderer);

    // Over a target as large as the frames, filled with a colour that none of them has.
    std::optional<FrameRenderer> prepared;
    Bitmap target;
    {
        const GlFramebuffer bound(600, 600, GlLayout{GL_DEPTH24_STENCIL8});
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        context.Release();
        std::thread([&] {
            context.Take();
            prepared.emplace();
            prepared->Prepare({600, 600});
            context.Release();
        }).join();
        context.Take();
        target = bound.Read();
    }
    Bitmap filled(600, 600);
    for (int y = 0; y < filled.height; ++y) {
        for (int x = 0; x < filled.width; ++x) filled.Set(x, y, *Color::FromHex("#f0f"));
    }
    EXPECT_EQ(target.bytes, filled.bytes);
    const std::vector<Bitmap> afterPreparing = frames(*prepared);
    ASSERT_EQ(afterPreparing.size(), unprepared.size());
    for (std::size_t frame = 0; frame < unprepared.size(); ++frame)
        EXPECT_EQ(afterPreparing[frame].bytes, unprepared[frame].bytes) << "frame " << frame;
}

// The first frame's meshes are cut on another thread while the scene runs on; a frame that takes them draws what it
// would have cut, and cuts itself only what the scene came to need since. What it was handed and did not draw goes
// with it.
TEST_F(FrameRendererTest, MeshesCutAheadOnAnotherThreadDrawTheFramesThatCuttingThemThenWould) {
    LoadScene(std::string(kStillScenery) + std::string(kOtherMeshes).substr(1) + std::string(kBall));
    for (const bool changedSince : {false, true}) {
        FrameRenderer::Meshes meshes = FrameRenderer::ForeseeMeshes();
        std::thread([&] { meshes.Cut(); }).join();
        // Grown, the plain ball is cut finer; shrunk, the stone is drawn with the coarse cut that its bounds took.
        if (changedSince) {
            scene.Find("Plain")->SetLocalScale(Vec3(4));
            scene.Find("Stone")->SetLocalScale(Vec3(0.05F));
        }
        FrameRenderer ahead;
        ahead.Expect(std::move(meshes));
        FrameRenderer cutting;
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(ahead.Capture().bytes, cutting.Capture().bytes)
                << (changedSince ? "changed since" : "as foreseen") << ", frame " << frame;
        }
        EXPECT_EQ(ahead.MeshesMadeSoFar().here, changedSince ? 1 : 0);
        EXPECT_EQ(ahead.MeshesMadeSoFar().handed + ahead.MeshesMadeSoFar().here, cutting.MeshesMadeSoFar().here);
        if (changedSince) {
            // Back at its size, the plain ball takes the cut that the first frame was handed for it and did not draw,
            // which went with that frame: it is cut anew.
            scene.Find("Plain")->SetLocalScale(Vec3(1));
            const int cutBefore = ahead.MeshesMadeSoFar().here;
            EXPECT_EQ(ahead.Capture().bytes, cutting.Capture().bytes) << "back at its size";
            EXPECT_EQ(ahead.MeshesMadeSoFar().here, cutBefore + 1);
        }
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
