/*
 * Renders small scenes offscreen and compares single pixels with colours worked out by hand. A
 * test loads a canvas or scene, calls Paint to capture a frame into the shared picture, then reads
 * it through Pixel; a test that makes its own captures assigns the picture itself. Points are
 * chosen beside the edge in question, so that a shift of a few pixels changes the result. The
 * screen is 1280 by 720, with heights counted from the bottom.
 */
#include "engine/core/text_util.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/offscreen_context.h"

namespace lantern {
namespace {

class UiPainterTest : public CanvasTest {
protected:
    /// The colour at a screen point, as six hexadecimal digits.
    std::string Pixel(int x, int y) const {
        // Screen heights count upwards and bitmap rows downwards: in a picture 720 high, y 620 is
        // row 99.
        const Color color = picture.At(x, picture.height - 1 - y);
        return fmt::format("{:02x}{:02x}{:02x}", std::lround(color.r * 255), std::lround(color.g * 255),
                           std::lround(color.b * 255));
    }
    void Paint() { picture = renderer.Capture(); }

    // Declared before the renderer, so it is constructed first and destroyed last; the renderer
    // has a context for its whole life.
    OffscreenContext context;
    FrameRenderer renderer;
    Bitmap picture;
};

TEST_F(UiPainterTest, BlendsInOrderThroughGroupsMasksAndFills) {
    LoadCanvas(R"(
Back: {RectTransform: {anchor: bottomLeft, size: 400}, Image: {color: "#00f"}}
Window:
  RectTransform: {anchor: bottomLeft, size: 100}
  Mask:
  CanvasGroup: {alpha: 0.4}
  children:
    Red: {RectTransform: {size: 300}, Image: {color: "#f00"}}
Bar: {RectTransform: {anchor: bottomLeft, pos: [200, 0], size: 100}, Image: {color: "#0f0", fillAmount: 0.25, fill: FromRight}})");
    Paint();
    // Red at 0.4 over blue gives 0.4 * 255 = 102 (66) of red and 0.6 * 255 = 153 (99) of blue. One
    // pixel further right the mask has cut the red away.
    EXPECT_EQ(Pixel(99, 99), "660099");
    EXPECT_EQ(Pixel(100, 99), "0000ff");
    // The bar spans x 200 to 300, and a quarter filled from the right begins at 275.
    EXPECT_EQ(Pixel(274, 50), "0000ff");
    EXPECT_EQ(Pixel(275, 50), "00ff00");
}

TEST_F(UiPainterTest, TextMeshesLieOverTheWorldsCanvasesAndUnderTheOthers) {
    // An orthographic size of 360 is half the screen's height, so one world unit is one pixel and
    // world positions can be read as screen points.
    LoadScene(R"(
children:
  Eye: {position: [640, 360, 0], Camera: {orthographic: true, orthographicSize: 360}}
  Word: {position: [640, 360, 1], TextMesh: {text: ■, fontSize: 200, color: "#0f0"}}
  Hud:
    Canvas:
    children:
      Plate: {RectTransform: {anchor: bottomLeft, pos: [640, 0], size: [640, 720]}, Image: {color: "#f00"}}
  Bars:
    Canvas: {order: -1}
    children:
      Ground: {RectTransform: {anchor: bottomLeft, size: [1280, 720]}, Image: {color: "#00f"}})");
    Paint();
    EXPECT_EQ(Pixel(100, 100), "0000ff");
    // Plate begins at x 640, the word's own position. To the left of it the word covers Ground,
    // whose order is -1; to the right Plate covers the word.
    EXPECT_EQ(Pixel(620, 360), "00ff00");
    EXPECT_EQ(Pixel(660, 360), "ff0000");
}

TEST_F(UiPainterTest, ASlicedSpriteKeepsItsCornersAndAnotherItsShape) {
    LoadCanvas(R"(
Sliced: {RectTransform: {anchor: bottomLeft, size: [600, 200]}, Image: {sprite: Images/UI/Round}}
Whole: {RectTransform: {anchor: topLeft, size: [600, 200]}, Image: {sprite: Images/UI/Circle}})");
    Paint();
    // The rounded corner leaves the point at 1 empty, yet the edge is filled from 14 on, although
    // the rectangle is 600 wide.
    EXPECT_EQ(Pixel(1, 1), "000000");
    EXPECT_EQ(Pixel(14, 1), "ffffff");
    // The circle keeps its shape in a rectangle of 600 by 200: 200 across and centred, it covers x
    // 200 to 400, and the two points lie 5 to either side of its left edge.
    EXPECT_EQ(Pixel(195, 620), "000000");
    EXPECT_EQ(Pixel(205, 620), "ffffff");
}

TEST_F(UiPainterTest, TextKeepsItsColoursWhenTheAtlasOverflowsInMidFrame) {
    LoadCanvas(R"(
Before: {RectTransform: {anchor: bottomLeft, size: 100}, Text: {text: "<color=red>■</color>", fontSize: 80}}
Flood: {RectTransform: {anchor: topRight}, Text: {fontSize: 400, align: bottomLeft}}
After: {RectTransform: {anchor: bottomRight, size: 100}, Text: {text: ■, fontSize: 80, color: "#0f0"}})");
    // Sixty different syllables at size 400 need sixty large glyphs, none of which can be shared.
    // They are drawn between the two squares, so the glyph of the first has to survive the
    // overflow.
    for (char32_t syllable = U'가'; syllable < U'가' + 60; ++syllable)
        On<Text>("Flood").text += EncodeUtf8({&syllable, 1});
    Paint();
    EXPECT_EQ(Pixel(50, 50), "ff0000");
    EXPECT_EQ(Pixel(1230, 50), "00ff00");
}

// The first frame's pictures and glyphs are rasterised while another thread holds the context; the frame then takes
// them, and looks as it would have.
TEST_F(UiPainterTest, AFrameDrawsWhatWasForeseenForItAndLooksTheSameForIt) {
    LoadCanvas(R"(
Round: {RectTransform: {anchor: bottomLeft, size: 200}, Image: {sprite: Images/UI/Circle}}
Word: {RectTransform: {anchor: topLeft, size: [600, 200]}, Text: {text: "<b>가</b>나■", fontSize: 120}}
Later: {RectTransform: {anchor: bottomRight, size: 200}, Text: {text: ■, fontSize: 120}})");
    const Bitmap unforeseen = FrameRenderer().Capture();
    const auto foreseen = FrameRenderer::Foresee();
    // With nothing foreseen the comparison below would pass without testing anything.
    ASSERT_FALSE(foreseen.empty());
    FrameRenderer expecting;
    expecting.Expect(foreseen);
    EXPECT_EQ(expecting.Capture().bytes, unforeseen.bytes);

    // Foreseen pictures of another colour show that the frame drew those, and rasterised none of its own.
    auto recoloured = foreseen;
    for (auto& [key, foreseenPicture] : recoloured) {
        Bitmap& rimmed = foreseenPicture.rimmed;
        for (int y = 0; y < rimmed.height; ++y) {
            // Fills the whole bitmap, including what was transparent, so any point within a
            // foreseen picture turns green.
            for (int x = 0; x < rimmed.width; ++x) rimmed.Set(x, y, *Color::FromHex("#0f0"));
        }
    }
    const std::string later = [&] {
        // Pixel reads the shared picture, so the plain frame is put there to learn the usual
        // colour at the centre of Later.
        picture = unforeseen;
        return Pixel(1180, 100);
    }();
    ASSERT_NE(later, "00ff00");
    FrameRenderer misled;
    misled.Expect(recoloured);
    // Hidden for the first frame, so that its foreseen picture is left unused.
    scene.Find("Canvas/Later")->SetActive(false);
    picture = misled.Capture();
    EXPECT_EQ(Pixel(100, 100), "00ff00");
    EXPECT_EQ(Pixel(80, 640), "00ff00");
    // What the first frame did not ask for is not kept for later ones, which rasterise their own.
    scene.Find("Canvas/Later")->SetActive(true);
    picture = misled.Capture();
    // Green here would mean that the unused picture had been kept after the first frame.
    EXPECT_EQ(Pixel(1180, 100), later);
}

}  // namespace
}  // namespace lantern
