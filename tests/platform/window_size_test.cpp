#include <gmock/gmock.h>

#include "platform/window.h"

namespace lantern {
namespace {

TEST(WindowSize, TheGamesShapeFillsTheUsableAreaAndAChosenSizeShrinksOnlyToFitIt) {
    const struct {
        glm::ivec2 wanted, usable;
        bool grow;
        glm::ivec2 opened;
    } cases[] = {
        {{1280, 720}, {1920, 1050}, true, {1866, 1050}}, {{1280, 720}, {1920, 1050}, false, {1280, 720}},
        {{1280, 720}, {1280, 720}, true, {1280, 720}},   {{1280, 720}, {1024, 768}, true, {1024, 576}},
        {{1280, 720}, {1024, 768}, false, {1024, 576}},  {{1280, 720}, {1024, 540}, false, {960, 540}},
        {{1280, 720}, {800, 1280}, true, {800, 450}},    {{1280, 720}, {1279, 720}, false, {1279, 719}},
        {{1600, 600}, {1024, 768}, false, {1024, 384}},  {{700, 900}, {1024, 768}, false, {597, 768}},
        {{1280, 720}, {0, 0}, true, {1280, 720}},        {{0, -5}, {1024, 768}, false, {1, 1}},
    };
    for (const auto& [wanted, usable, grow, opened] : cases)
        EXPECT_EQ(FittedWindowSize(wanted, usable, grow), opened)
            << wanted.x << "x" << wanted.y << " in " << usable.x << "x" << usable.y << (grow ? ", grown" : "");
}

// The window and the desktop's frame round it together keep within the usable area, centred in it.
TEST(WindowSize, TheWindowAndItsFrameFitTheUsableAreaTogetherAndAreCentredThere) {
    const DesktopBox panelAbove{{0, 32}, {1024, 736}};
    const WindowFrame titleBar{30, 1, 1, 1};
    const struct {
        glm::ivec2 wanted;
        DesktopBox usable;
        WindowFrame frame;
        bool grow;
        glm::ivec2 size, corner;
    } cases[] = {
        // No frame: as large as the area allows, centred.
        {{1280, 720}, panelAbove, {}, true, {1024, 576}, {0, 112}},
        // Its sides overhang by the frame's edges, so the window gives up two points across and a little height.
        {{1280, 720}, panelAbove, titleBar, true, {1022, 574}, {1, 127}},
        // A chosen size that fits with its frame is kept; one that does not shrinks in its own shape.
        {{800, 450}, panelAbove, titleBar, false, {800, 450}, {112, 189}},
        {{1024, 576}, panelAbove, titleBar, false, {1022, 574}, {1, 127}},
        // A tall title bar on a wide, low area: the height decides.
        {{1280, 720}, {{100, 0}, {1920, 600}}, {60, 4, 4, 4}, true, {952, 536}, {584, 60}},
        // A frame as large as the area leaves the least window there is, not none.
        {{1280, 720}, {{0, 0}, {640, 360}}, {400, 400, 400, 400}, true, {1, 1}, {320, 180}},
    };
    for (const auto& [wanted, usable, frame, grow, size, corner] : cases) {
        SCOPED_TRACE(testing::Message() << wanted.x << "x" << wanted.y << " in " << usable.size.x << "x"
                                        << usable.size.y << " framed " << frame.top << "," << frame.left << ","
                                        << frame.bottom << "," << frame.right << (grow ? ", grown" : ""));
        const glm::ivec2 fitted = FittedWindowSize(wanted, usable, frame, grow);
        EXPECT_EQ(fitted, size);
        EXPECT_EQ(PlacedWindowCorner(fitted, usable, frame), std::optional(corner));
    }
    // An area that the desktop does not tell leaves the size as the player wanted it and the place to the desktop.
    EXPECT_EQ(FittedWindowSize({1280, 720}, DesktopBox{}, titleBar, true), glm::ivec2(1280, 720));
    EXPECT_EQ(PlacedWindowCorner({1280, 720}, DesktopBox{}, titleBar), std::nullopt);
}

}  // namespace
}  // namespace lantern
