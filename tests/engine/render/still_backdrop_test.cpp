#include "engine/render/gl/still_backdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lantern {
namespace {

using Part = StillBackdrop::BarePart;

struct PackingCase {
    std::string what;
    std::vector<Part> expected;
    glm::ivec2 size;
};

/// The boxes that halos lie in are packed closer than the frame holds them, or left as they lie where packing would
/// take more rows than they span.
TEST(StillBackdropTest, PacksTheBoxesOfHalosSideBySideOrAsTheyLie) {
    const std::vector<PackingCase> cases{
        {"nothing", {}, {0, 0}},
        {"one box", {{{{16, 32}, {48, 48}}, {0, 0}}}, {32, 16}},
        {"two boxes apart, the taller first, beside each other",
         {{{{96, 80}, {128, 112}}, {64, 0}}, {{{0, 0}, {64, 64}}, {0, 0}}},
         {128, 64}},
        // The wide box goes over the first and closes off the room beside it, so the third would need more rows.
        {"boxes that need more rows packed than they span",
         {{{{32, 32}, {64, 48}}, {32, 16}}, {{{0, 16}, {64, 32}}, {0, 0}}, {{{16, 32}, {32, 48}}, {16, 16}}},
         {64, 32}},
    };
    for (const PackingCase& test : cases) {
        std::vector<PixelBox> boxes;
        for (const Part& part : test.expected) boxes.push_back(part.inPicture);
        const StillBackdrop::Packing packing = StillBackdrop::Pack(boxes);
        EXPECT_EQ(packing.size, test.size) << test.what;
        ASSERT_EQ(packing.parts.size(), test.expected.size()) << test.what;
        for (const Part& expected : test.expected) {
            const auto part = std::ranges::find(packing.parts, expected.inPicture, &Part::inPicture);
            ASSERT_NE(part, packing.parts.end()) << test.what;
            EXPECT_EQ(part->at, expected.at) << test.what;
        }
    }
}

}  // namespace
}  // namespace lantern
