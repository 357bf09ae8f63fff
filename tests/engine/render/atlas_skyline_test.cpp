#include "engine/render/atlas_skyline.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lantern {
namespace {

struct Box {
    glm::ivec2 corner;
    glm::ivec2 size;
};

bool Overlap(const Box& a, const Box& b) {
    return a.corner.x < b.corner.x + b.size.x && b.corner.x < a.corner.x + a.size.x &&
           a.corner.y < b.corner.y + b.size.y && b.corner.y < a.corner.y + a.size.y;
}

/// Places every size in turn, checking that each lies inside the atlas and over none placed before.
std::vector<Box> PlaceAll(AtlasSkyline& skyline, int width, int rows, const std::vector<glm::ivec2>& sizes) {
    std::vector<Box> placed;
    for (const glm::ivec2& size : sizes) {
        const auto corner = skyline.Place(size, rows);
        if (!corner) {
            ADD_FAILURE() << "no room for " << size.x << " x " << size.y << " after " << placed.size();
            break;
        }
        const Box box{*corner, size};
        EXPECT_TRUE(box.corner.x >= 0 && box.corner.y >= 0 && box.corner.x + size.x <= width &&
                    box.corner.y + size.y <= rows);
        for (const Box& earlier : placed) EXPECT_FALSE(Overlap(box, earlier)) << "placed over an earlier picture";
        placed.push_back(box);
    }
    return placed;
}

std::vector<glm::ivec2> Repeated(glm::ivec2 size, int count) {
    return std::vector<glm::ivec2>(static_cast<std::size_t>(count), size);
}

TEST(AtlasSkylineTest, PicturesFillTheRoomBesideAndAboveOthersBeforeTheAtlasGrows) {
    struct Case {
        const char* what;
        std::vector<glm::ivec2> sizes;
        int top;
    };
    std::vector<glm::ivec2> tallThenLetters{{200, 300}};
    for (const glm::ivec2& letter : Repeated({20, 25}, 160)) tallThenLetters.push_back(letter);
    std::vector<glm::ivec2> wideThenSquares{{900, 20}};
    for (const glm::ivec2& square : Repeated({100, 100}, 9)) wideThenSquares.push_back(square);
    const std::vector<Case> cases{
        // Shelves as tall as their tallest picture would put most of the letters above the tall one, up to 375.
        {"letters stack beside a tall picture", tallThenLetters, 300},
        // Rows of equal pictures fill the width exactly.
        {"a row of ten fills the width", Repeated({100, 40}, 30), 120},
        // The squares sit on the low ground to the right before any goes on the wide strip.
        {"squares go beside a wide strip first", wideThenSquares, 120},
        {"one picture as large as the atlas", {{1000, 400}}, 400},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        AtlasSkyline skyline(1000);
        PlaceAll(skyline, 1000, 400, test.sizes);
        EXPECT_EQ(skyline.Top(), test.top);
    }
}

TEST(AtlasSkylineTest, RefusesWhatFitsNowhereWidensAndStartsAgainWhenCleared) {
    AtlasSkyline skyline(100);
    EXPECT_FALSE(skyline.Place({101, 1}, 100)) << "wider than the atlas";
    EXPECT_FALSE(skyline.Place({10, 101}, 100)) << "taller than the rows allowed";
    EXPECT_FALSE(skyline.Place({0, 10}, 100)) << "no picture at all";
    EXPECT_EQ(skyline.Top(), 0);

    PlaceAll(skyline, 100, 100, Repeated({50, 50}, 4));
    EXPECT_FALSE(skyline.Place({1, 1}, 100)) << "the atlas is full";
    // More rows make room above what is there, and a wider atlas beside it.
    EXPECT_EQ(skyline.Place({1, 1}, 101), glm::ivec2(0, 100));
    skyline.Widen(160);
    EXPECT_EQ(skyline.Place({60, 100}, 100), glm::ivec2(100, 0));
    EXPECT_FALSE(skyline.Place({1, 1}, 100)) << "the widened atlas is full";
    skyline.Widen(200);
    EXPECT_EQ(skyline.Place({40, 30}, 100), glm::ivec2(160, 0));
    EXPECT_EQ(skyline.Place({39, 70}, 100), glm::ivec2(160, 30)) << "and the next above it there";

    skyline.Clear();
    EXPECT_EQ(skyline.Top(), 0);
    EXPECT_EQ(skyline.Place({200, 100}, 100), glm::ivec2(0, 0)) << "cleared, the atlas keeps its width";

    AtlasSkyline empty(50);
    empty.Widen(100);
    EXPECT_EQ(empty.Place({100, 10}, 10), glm::ivec2(0, 0)) << "an empty atlas widens";
}

// Letters, icons and panels of every size, in an order that no one chose.
TEST(AtlasSkylineTest, ManyPicturesOfMixedSizesNeverOverlapAndPackClosely) {
    // The engine's own output is the same with every library, which the library's distributions are not.
    std::mt19937 random(20261230);
    const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    std::vector<glm::ivec2> sizes;
    int area = 0;
    for (int picture = 0; picture < 1500; ++picture) {
        const bool large = picture % 50 == 0;
        const int low = large ? 60 : 3;
        const int high = large ? 360 : 40;
        const glm::ivec2 size(between(low, high), between(low, high));
        sizes.push_back(size);
        area += size.x * size.y;
    }
    AtlasSkyline skyline(2048);
    const std::vector<Box> placed = PlaceAll(skyline, 2048, 2048, sizes);
    EXPECT_EQ(placed.size(), sizes.size());
    // Three parts in four of the rows reached are filled; rows as tall as their tallest picture would fill a quarter.
    EXPECT_GT(area, 0.75 * 2048 * skyline.Top()) << "reached " << skyline.Top() << " rows for " << area / 2048;
}

}  // namespace
}  // namespace lantern
