/*
 * Checks where rectangles end up, from anchors and canvas scaling to rows, grids and columns that
 * fit their content. Most tests load a small tree, change something and compare the visible
 * rectangle as text, in canvas units with the origin at the bottom left.
 */
#include "engine/ui/layout.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lantern {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsPlaceARectangle) {
    // A corner anchor also sets the pivot unless one is given: topLeft at (20, -10) puts the top
    // left corner at (20, 710). Margins run left, top, right, bottom, and a stretched axis adds
    // its size to the anchored span, so -80 leaves 1200 of 1280.
    const std::pair<const char*, const char*> cases[] = {
        {"size: [200, 100]", "540 310 740 410"},
        {"anchor: topLeft, pos: [20, -10], size: 100", "20 610 120 710"},
        {"anchor: bottomRight, pivot: 0.5, pos: [-100, 100], size: 40", "1160 80 1200 120"},
        {"anchor: fill, margin: [1, 2, 3, 4]", "1 4 1277 718"},
        {"anchor: fillTop, size: [-80, 50]", "40 670 1240 720"},
        {"anchor: [0.25, 0, 0.5, 0.5]", "320 0 640 360"}};
    std::string children;
    for (int index = 0; const auto& [fields, place] : cases)
        children += fmt::format("R{}: {{RectTransform: {{{}}}}}\n", index++, fields);
    LoadCanvas(children);
    for (int index = 0; const auto& [fields, place] : cases)
        EXPECT_EQ(Place(fmt::format("R{}", index++)), place) << fields;
}

TEST_F(LayoutTest, ACanvasGrowsWithTheWindowAndKeepsItsReferenceInView) {
    LoadCanvas("Corner: {RectTransform: {anchor: topRight, size: 100}}");
    // The smaller ratio sets the scale: 1024 / 1280 = 0.8 against 768 / 720, so the canvas becomes
    // 1280 x 960 units.
    Screen::Current().pixels = {1024, 768};
    EXPECT_EQ(Place("Corner"), "1180 860 1280 960");
    Screen::Current().pixels = {2400, 1080};
    EXPECT_EQ(Place("Corner"), "1500 620 1600 720");
    Screen::Current().resolution = {640, 360};
    EXPECT_EQ(Place("Corner"), "750 310 800 360");
}

TEST_F(LayoutTest, MovingOneEdgeOrTheWorldPositionLeavesTheRest) {
    LoadCanvas("Box: {RectTransform: {anchor: topLeft, pos: [100, -100], size: 100}}");
    auto& box = On<RectTransform>("Box");
    box.SetOffsetMin(box.OffsetMin() - Vec2(30, 10));
    EXPECT_EQ(Place("Box"), "70 510 200 620");
    // The pivot is the top left corner, so that corner goes to (500, 400) and the new size of 130
    // x 110 stays.
    box.Owner().SetPosition({500, 400, 0});
    EXPECT_EQ(Place("Box"), "500 290 630 400");
}

TEST_F(LayoutTest, ARowSkipsHiddenChildrenAndStaysAroundItsAlignment) {
    LoadCanvas(R"(
Row:
  RectTransform: {anchor: bottomLeft, size: [400, 100]}
  Layout: {flow: Row, spacing: 10, align: center}
  children:
    A: {RectTransform: {size: [100, 40]}}
    B: {RectTransform: {size: [50, 80]}})");
    // The children take 100 + 10 + 50 = 160 of 400, which leaves 120 on either side. With A hidden
    // its spacing goes too, and B starts at (400 - 50) / 2 = 175.
    EXPECT_EQ(Place("Row/A"), "120 30 220 70");
    EXPECT_EQ(Place("Row/B"), "230 10 280 90");
    scene.Find("Canvas/Row/A")->SetActive(false);
    EXPECT_EQ(Place("Row/B"), "175 10 225 90");
}

TEST_F(LayoutTest, AGridSharesItsWidthAndGrowsDownwards) {
    LoadCanvas(R"(
Grid:
  RectTransform: {anchor: topLeft, size: [340, 0]}
  Layout: {flow: Grid, columns: 3, cell: [-1, 50], spacing: 10, padding: 10, fit: true}
  children:
    Cell$(n): {repeat: 4, RectTransform: {}})");
    // A cell width of -1 shares what padding and gaps leave: (340 - 20 - 20) / 3 = 100. Two rows
    // make the height 10 + 50 + 10 + 50 + 10 = 130.
    EXPECT_EQ(Place("Grid/Cell3"), "230 660 330 710");
    EXPECT_EQ(Place("Grid/Cell4"), "10 600 110 650");
    EXPECT_EQ(Place("Grid"), "0 590 340 720");
}

TEST_F(LayoutTest, OneRebuildWrapsATextToItsColumnAndFitsTheColumnToIt) {
    LoadCanvas(R"(
Column:
  RectTransform: {size: [100, 0]}
  Layout: {cell: [-1, 0], fit: true}
  children:
    Line: {RectTransform: {}, Text: {text: 가나다라 마바사아 자차카타, wrap: true, fit: Height, lineSpacing: 1.5}}
    Below: {RectTransform: {size: 30}})");
    // The text's height depends on the column's width, and the column's height on the text's, so a
    // single call has to settle both.
    RebuildLayout(*scene.Find("Canvas/Column"));
    EXPECT_EQ(On<RectTransform>("Column").Extent(), Vec2(100, 80 + 30));
}

}  // namespace
}  // namespace lantern
