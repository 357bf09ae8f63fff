/*
 * Measures the heap around the loading of four large SVG files, then draws one of them to show
 * that a sprite can still reach its picture. The fixture points the content root at a temporary
 * folder for the length of a test and puts the former root back afterwards.
 */
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

#include "engine/assets/content.h"
#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "support/heap_in_use.h"

namespace lantern {
namespace {

class SpriteTest : public testing::Test {
protected:
    SpriteTest() {
        std::filesystem::create_directories(folder.Path() + "/art/Images/Heavy");
        Content::SetRoot(folder.Path());
    }
    // Runs before the members are destroyed, so the root has left the temporary folder by the time
    // that folder goes.
    ~SpriteTest() override { Content::SetRoot(realRoot); }

    TemporaryFolder folder;
    // Initialised before the constructor's body calls SetRoot, and so holds the root that was in
    // force before the test.
    std::string realRoot = Content::Root();
};

// The game loads whole folders of portraits and icons and draws a few of them: what a loaded sprite holds must not
// grow with its file.
TEST_F(SpriteTest, LoadedSpritesHoldNoneOfTheirFilesAndStillDrawFromThem) {
    // One MiB of description in each file, which adds to its size and nothing to its picture.
    constexpr std::size_t kPadding = 1 << 20;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><desc>{}</desc>)"
        R"(<rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#00f"/></svg>)",
        std::string(kPadding, 'x'));
    for (int picture = 0; picture < 4; ++picture)
        WriteFileAtomically(fmt::format("{}/art/Images/Heavy/Picture{}.svg", folder.Path(), picture), svg);

    const std::ptrdiff_t before = HeapInUse();
    const std::vector<Sprite> sprites = Sprite::LoadAll("Images/Heavy/");
    const std::ptrdiff_t held = HeapInUse() - before;
    ASSERT_EQ(sprites.size(), 4U);
    // The limit is 128 KiB for all four sprites, so keeping the text of even one file would exceed
    // it. Both sides are signed, since the difference of two heap readings can fall below zero.
    EXPECT_LT(held, static_cast<std::ptrdiff_t>(kPadding / 8));

    EXPECT_EQ(sprites[3].Size(), Vec2(40, 20));
    const Bitmap drawn = sprites[3].Rasterise(40);
    ASSERT_EQ(drawn.width, 40);
    // Drawn 40 wide, the picture keeps its own scale: x 5 lies in the red half and x 35 in the
    // blue one, both far from the seam at 20, where colours could mix.
    EXPECT_EQ(drawn.At(5, 10), *Color::FromHex("#f00"));
    EXPECT_EQ(drawn.At(35, 10), *Color::FromHex("#00f"));
}

}  // namespace
}  // namespace lantern
