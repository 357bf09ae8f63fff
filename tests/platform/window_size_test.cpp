#include <gmock/gmock.h>

#include "platform/window.h"

namespace lantern {
namespace {

TEST(WindowSize, KeepsItsShapeAndShrinksOnlyToFitTheUsableArea) {
    const struct {
        glm::ivec2 wanted, usable, opened;
    } cases[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
        {{1280, 720}, {1024, 768}, {1024, 576}},  {{1280, 720}, {1024, 540}, {960, 540}},
        {{1280, 720}, {800, 1280}, {800, 450}},   {{1280, 720}, {1279, 720}, {1279, 719}},
        {{1600, 600}, {1024, 768}, {1024, 384}},  {{700, 900}, {1024, 768}, {597, 768}},
        {{1280, 720}, {0, 0}, {1280, 720}},       {{0, -5}, {1024, 768}, {1, 1}},
    };
    for (const auto& [wanted, usable, opened] : cases)
        EXPECT_EQ(FittedWindowSize(wanted, usable), opened) << wanted.x << "x" << wanted.y << " in " << usable.x;
}

}  // namespace
}  // namespace lantern
