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
        const Color color = picture.At(x, picture.height - 1 - y);
        return fmt::format("{:02x}{:02x}{:02x}", std::lround(color.r * 255), std::lround(color.g * 255),
                           std::lround(color.b * 255));
    }
    void Paint() { picture = renderer.Capture(); }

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
    EXPECT_EQ(Pixel(99, 99), "660099");
    EXPECT_EQ(Pixel(100, 99), "0000ff");
    EXPECT_EQ(Pixel(274, 50), "0000ff");
    EXPECT_EQ(Pixel(275, 50), "00ff00");
}

TEST_F(UiPainterTest, TextMeshesLieOverTheWorldsCanvasesAndUnderTheOthers) {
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
    EXPECT_EQ(Pixel(620, 360), "00ff00");
    EXPECT_EQ(Pixel(660, 360), "ff0000");
}

TEST_F(UiPainterTest, ASlicedSpriteKeepsItsCornersAndAnotherItsShape) {
    LoadCanvas(R"(
Sliced: {RectTransform: {anchor: bottomLeft, size: [600, 200]}, Image: {sprite: Images/UI/Round}}
Whole: {RectTransform: {anchor: topLeft, size: [600, 200]}, Image: {sprite: Images/UI/Circle}})");
    Paint();
    EXPECT_EQ(Pixel(1, 1), "000000");
    EXPECT_EQ(Pixel(14, 1), "ffffff");
    EXPECT_EQ(Pixel(195, 620), "000000");
    EXPECT_EQ(Pixel(205, 620), "ffffff");
}

TEST_F(UiPainterTest, TextKeepsItsColoursWhenTheAtlasOverflowsInMidFrame) {
    LoadCanvas(R"(
Before: {RectTransform: {anchor: bottomLeft, size: 100}, Text: {text: "<color=red>■</color>", fontSize: 80}}
Flood: {RectTransform: {anchor: topRight}, Text: {fontSize: 400, align: bottomLeft}}
After: {RectTransform: {anchor: bottomRight, size: 100}, Text: {text: ■, fontSize: 80, color: "#0f0"}})");
    for (char32_t syllable = U'가'; syllable < U'가' + 60; ++syllable)
        On<Text>("Flood").text += EncodeUtf8({&syllable, 1});
    Paint();
    EXPECT_EQ(Pixel(50, 50), "ff0000");
    EXPECT_EQ(Pixel(1230, 50), "00ff00");
}

}  // namespace
}  // namespace lantern
