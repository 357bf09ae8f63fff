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

}  // namespace
}  // namespace lantern
