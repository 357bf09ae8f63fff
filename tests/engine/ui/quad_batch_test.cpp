#include "engine/ui/paint/quad_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <glm/ext/matrix_clip_space.hpp>
#include <set>
#include <span>

#include "engine/render/gl/gl_objects.h"
#include "engine/ui/paint/font.h"
#include "platform/offscreen_context.h"

namespace lantern {
namespace {

constexpr glm::ivec2 kSize{256, 128};
constexpr int kAllTiles = (kSize.x / TiledPicture::kTile) * (kSize.y / TiledPicture::kTile);

struct Square {
    Rect area;
    Color color;
    std::optional<PixelBox> clip;
};

class QuadBatchTest : public testing::Test {
protected:
    /// One frame of plain squares over a blue ground, a pixel to a unit; or over a copy of the underlay's picture,
    /// with red where it tells that something was drawn over it.
    static Bitmap Paint(QuadBatch& batch, const std::vector<Square>& squares, const Underlay* underlay = nullptr,
                        bool keepOver = true) {
        const GlFramebuffer target(kSize.x, kSize.y);
        glViewport(0, 0, kSize.x, kSize.y);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (underlay) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, underlay->picture->Name());
            glBlitFramebuffer(0, 0, kSize.x, kSize.y, 0, 0, kSize.x, kSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glEnable(GL_SCISSOR_TEST);
            glClearColor(1, 0, 0, 1);
            for (const PixelBox& box : underlay->drawnOver) {
                glScissor(box.low.x, box.low.y, box.high.x - box.low.x, box.high.y - box.low.y);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        batch.Begin(glm::ortho(0.0F, float{kSize.x}, 0.0F, float{kSize.y}), keepOver ? underlay : nullptr);
        for (const Square& square : squares) {
            batch.Clip(square.clip);
            batch.Add(Mat4(1), square.area, batch.PatchOf(Sprite(), 1), square.color);
        }
        batch.End();
        return target.Read();
    }

    /// The same frame from a batch that has kept nothing and blends every quad over the frame.
    static Bitmap PaintAfresh(const std::vector<Square>& squares, const Underlay* underlay = nullptr) {
        QuadBatch fresh;
        return Paint(fresh, squares, underlay, false);
    }

    struct Letter {
        char32_t character;
        int pixelSize;
        Vec2 at;
        Color color;
    };

    /// Letters in order over the blue ground, as one frame of `batch`; or, with `chunk`, so many at a time, each
    /// chunk a frame of a new batch of its own.
    static Bitmap PaintLetters(QuadBatch& batch, std::span<const Letter> letters, std::size_t chunk = 0) {
        const GlFramebuffer target(kSize.x, kSize.y);
        glViewport(0, 0, kSize.x, kSize.y);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const auto draw = [](QuadBatch& into, std::span<const Letter> some) {
            into.Begin(glm::ortho(0.0F, float{kSize.x}, 0.0F, float{kSize.y}));
            for (const Letter& letter : some) {
                const QuadBatch::Patch patch = into.PatchOf(letter.character, false, letter.pixelSize, 2);
                into.Add(Mat4(1), {patch.bounds.min + letter.at, patch.bounds.max + letter.at}, patch, letter.color);
            }
            into.End();
        };
        if (chunk == 0) draw(batch, letters);
        for (std::size_t first = 0; chunk > 0 && first < letters.size(); first += chunk) {
            QuadBatch fresh;
            draw(fresh, letters.subspan(first, std::min(chunk, letters.size() - first)));
        }
        return target.Read();
    }

    static int LargestDifference(const Bitmap& a, const Bitmap& b) {
        int largest = 0;
        for (std::size_t at = 0; at < a.bytes.size(); ++at)
            largest = std::max(largest, std::abs(a.bytes[at] - b.bytes[at]));
        return largest;
    }

    const OffscreenContext context;
    QuadBatch batch;
};

TEST_F(QuadBatchTest, KeptTilesGiveTheFrameDrawnAfreshAndOnlyWhatChangedIsDrawnAgain) {
    std::vector<Square> squares{
        {{{10, 10}, {40, 40}}, Color{1, 0, 0, 1}, std::nullopt},
        {{{100, 20}, {200, 100}}, Color{0, 1, 0, 0.5F}, std::nullopt},
        {{{30, 60}, {230, 120}}, Color{1, 1, 1, 0.25F}, PixelBox{{50, 64}, {90, 128}}},
    };
    const Bitmap first = Paint(batch, squares);
    EXPECT_EQ(batch.RedrawnTiles(), kAllTiles);
    EXPECT_TRUE(first.bytes == PaintAfresh(squares).bytes);

    EXPECT_TRUE(Paint(batch, squares).bytes == first.bytes);
    EXPECT_EQ(batch.RedrawnTiles(), 0);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"a square moves",
         [&] {
             squares[0].area = {{12, 10}, {42, 40}};
         }},
        {"a square fades", [&] { squares[1].color.a = 0.75F; }},
        {"a clip widens", [&] { squares[2].clip->high.x = 120; }},
        {"a square moves back as another fades back, apart",
         [&] {
             squares[0].area = {{10, 10}, {40, 40}};
             squares[1].color.a = 0.5F;
         }},
        {"a square goes", [&] { squares.erase(squares.begin() + 1); }},
    };
    for (const Change& change : changes) {
        change.make();
        const Bitmap kept = Paint(batch, squares);
        EXPECT_TRUE(kept.bytes == PaintAfresh(squares).bytes) << change.what;
        EXPECT_GT(batch.RedrawnTiles(), 0) << change.what;
        EXPECT_LT(batch.RedrawnTiles(), kAllTiles / 2) << change.what;
    }
}

TEST_F(QuadBatchTest, OverAnUnderlayTilesOverNothingElseAreCopiedInAndGiveTheSameFrame) {
    // Two colours of scenery, one above the other.
    const GlStoredTarget scenery(kSize.x, kSize.y);
    const auto paintScenery = [&](Color low, Color high) {
        const GlFramebuffer bound(1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, scenery.Name());
        glEnable(GL_SCISSOR_TEST);
        for (const auto& [color, y] : {std::pair(low, 0), std::pair(high, kSize.y / 2)}) {
            glScissor(0, y, kSize.x, kSize.y / 2);
            glClearColor(color.r, color.g, color.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    };
    paintScenery(Color{0, 0.5F, 0, 1}, Color{0.5F, 0.5F, 0, 1});
    Underlay underlay{&scenery, 1, {{{70, 30}, {90, 50}}}};
    std::vector<Square> squares{
        {{{10, 10}, {120, 100}}, Color{1, 1, 1, 0.5F}, std::nullopt},
        {{{140, 20}, {240, 110}}, Color{0, 0, 1, 0.25F}, std::nullopt},
    };
    // Of the 98 tiles under the squares, 6 at most are under the drawing.
    constexpr int kCopiedAtLeast = 92;

    struct Step {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Step> steps{
        {"the first frame", [] {}},
        {"the same again", [] {}},
        {"a square moves",
         [&] {
             squares[1].area = {{150, 20}, {250, 110}};
         }},
        {"the drawing moves",
         [&] {
             underlay.drawnOver = {{{160, 60}, {170, 70}}};
         }},
        {"the scenery changes",
         [&] {
             paintScenery(Color{0.25F, 0, 0.5F, 1}, Color{1, 1, 1, 1});
             ++underlay.serial;
         }},
    };
    for (const Step& step : steps) {
        step.make();
        const Bitmap kept = Paint(batch, squares, &underlay);
        EXPECT_TRUE(kept.bytes == PaintAfresh(squares, &underlay).bytes) << step.what;
        EXPECT_GE(batch.CopiedTiles(), kCopiedAtLeast) << step.what;
    }
}

TEST_F(QuadBatchTest, ItsKeptPictureIsLaidWithTheProgramOfItsQuads) {
    // Each program costs the driver code of its own to build, and memory to keep, before the first frame is shown.
    const GlStoredTarget scenery(kSize.x, kSize.y);
    const Underlay underlay{&scenery, 1, {{{70, 30}, {90, 50}}}};
    const std::vector<Square> squares{{{{10, 10}, {120, 100}}, Color{1, 1, 1, 0.5F}, std::nullopt}};
    batch.Prepare(kSize);
    Paint(batch, squares, &underlay);
    ASSERT_GT(batch.CopiedTiles(), 0);
    Paint(batch, squares);
    // The context is the test's own, and its names are small numbers.
    int programs = 0;
    for (GLuint name = 1; name < 1U << 16; ++name) programs += glIsProgram(name) == GL_TRUE ? 1 : 0;
    EXPECT_EQ(programs, 1);
}

TEST_F(QuadBatchTest, TheKeptPictureBlendsOverTheFrameAsTheQuadsWould) {
    const Bitmap picture = Paint(batch, {{{{0, 0}, {64, 64}}, Color{1, 0, 0, 0.5F}, std::nullopt},
                                         {{{32, 0}, {64, 64}}, Color{0, 1, 0, 0.5F}, std::nullopt}});
    const auto near = [](Color got, Color wanted) {
        const Color off = got - wanted;
        return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.01F;
    };
    const int row = kSize.y - 32;
    EXPECT_TRUE(near(picture.At(16, row), Color{0.5F, 0, 0.5F, 1}));
    EXPECT_TRUE(near(picture.At(48, row), Color{0.25F, 0.5F, 0.25F, 1}));
    EXPECT_TRUE(near(picture.At(100, row), Color{0, 0, 1, 1}));

    // A quad that reaches far beyond the screen still covers it.
    const Bitmap covered = Paint(batch, {{{{-1e12F, -1e12F}, {1e12F, 1e12F}}, Color{1, 0, 0, 0.5F}, std::nullopt}});
    EXPECT_TRUE(near(covered.At(100, row), Color{0.5F, 0, 0.5F, 1}));
}

TEST_F(QuadBatchTest, PicturesAreFilteredLinearly) {
    // A letter drawn eight times its size: sampled nearest, each of its pixels would fill a block of eight alike, and
    // a row would change value at most once a block.
    constexpr float kScale = 8;
    const GlFramebuffer target(kSize.x, kSize.y);
    glViewport(0, 0, kSize.x, kSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch.Begin(glm::ortho(0.0F, float{kSize.x}, 0.0F, float{kSize.y}));
    const QuadBatch::Patch patch = batch.PatchOf(U'O', false, 12, 0);
    const Vec2 corner(8, 8);
    batch.Add(Mat4(1), {corner + patch.bounds.min * kScale, corner + patch.bounds.max * kScale}, patch, kWhite);
    batch.End();
    const Bitmap picture = target.Read();

    const int row = kSize.y - 1 - static_cast<int>(corner.y + patch.bounds.At(Vec2(0.5F)).y * kScale);
    int changes = 0;
    for (int x = 1; x < kSize.x; ++x) changes += picture.At(x, row).r != picture.At(x - 1, row).r;
    const int blocks = static_cast<int>(std::ceil(patch.bounds.Size().x)) + 2;
    EXPECT_GT(changes, 2 * blocks);
}

TEST_F(QuadBatchTest, LargePlainQuadsAreSampledNearestAmongFilteredOnesAndOnlyThemselves) {
    // A letter drawn large through `AddPlain` between two drawn small through `Add`, side by side on black.
    constexpr glm::ivec2 kWide{640, 320};
    constexpr float kSmall = 8;
    const int pixelSize = 16;
    struct Letter {
        Vec2 corner;
        float scale;
        bool plain;
    };
    const auto paint = [&](QuadBatch& into, const std::vector<Letter>& letters) {
        const GlFramebuffer target(kWide.x, kWide.y);
        glViewport(0, 0, kWide.x, kWide.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        into.Begin(glm::ortho(0.0F, float{kWide.x}, 0.0F, float{kWide.y}));
        for (const Letter& letter : letters) {
            const QuadBatch::Patch patch = into.PatchOf(U'O', false, pixelSize, 0);
            const Rect area{letter.corner, letter.corner + patch.bounds.Size() * letter.scale};
            if (letter.plain)
                into.AddPlain(Mat4(1), area, patch, kWhite);
            else
                into.Add(Mat4(1), area, patch, kWhite);
        }
        into.End();
        return target.Read();
    };
    const auto [glyph, pen] = Font::Get(false).Rasterise(U'O', pixelSize, 0);
    const float large = 300.0F / static_cast<float>(glyph.height);
    ASSERT_GT(glyph.width * glyph.height * large * large, 40'000) << "too small to be drawn nearest";
    const Letter low{{4, 4}, kSmall, false};
    const Letter high{{4, 4 + kSmall * static_cast<float>(glyph.height + 2)}, kSmall, false};
    const Letter big{{200, 4}, large, true};

    const Bitmap mixed = paint(batch, {low, big, high});
    QuadBatch alone;
    const Bitmap filtered = paint(alone, {low, high});
    const Bitmap nearest = paint(alone, {big});
    const auto black = [](const Bitmap& picture, int x, int y) { return picture.At(x, y) == Color{0, 0, 0, 1}; };
    for (int y = 0; y < kWide.y; ++y) {
        for (int x = 0; x < kWide.x; ++x) {
            const Bitmap& wanted = black(filtered, x, y) ? nearest : filtered;
            ASSERT_EQ(mixed.At(x, y), wanted.At(x, y)) << "at " << x << ", " << y;
        }
    }

    // Sampled nearest, the big letter shows only the glyph's own values, in blocks of a texel; filtered, the small
    // ones mix them and change value several times a block.
    std::set<int> glyphValues{0};
    for (int index = 0; index + 3 < static_cast<int>(glyph.bytes.size()); index += 4)
        glyphValues.insert(glyph.bytes[index] * glyph.bytes[index + 3] / 255);
    const auto valueChanges = [](const Bitmap& picture, int row, int from, int to) {
        int changes = 0;
        for (int x = from + 1; x < to; ++x) changes += picture.At(x, row).r != picture.At(x - 1, row).r;
        return changes;
    };
    const int blocks = glyph.width + 1;
    for (int y = 0; y < kWide.y; ++y) {
        for (int x = 200; x < kWide.x; ++x) {
            const int value = static_cast<int>(std::lround(mixed.At(x, y).r * 255));
            ASSERT_TRUE(glyphValues.contains(value)) << "a mixed value " << value << " at " << x << ", " << y;
        }
        ASSERT_LE(valueChanges(mixed, y, 200, kWide.x), blocks) << "row " << y;
    }
    const int middleRow = kWide.y - 1 - static_cast<int>(low.corner.y + kSmall * glyph.height / 2);
    EXPECT_GT(valueChanges(mixed, middleRow, 0, 200), 2 * blocks);

    // The kept picture tells a quad drawn nearest from the same quad filtered.
    const Bitmap allFiltered = paint(batch, {low, {big.corner, big.scale, false}, high});
    QuadBatch fresh;
    EXPECT_TRUE(allFiltered.bytes == paint(fresh, {low, {big.corner, big.scale, false}, high}).bytes);
    EXPECT_FALSE(allFiltered.bytes == mixed.bytes);
}

TEST_F(QuadBatchTest, TheAtlasGrowsAsItFillsAndKeepsWhatItHeld) {
    // Letters drawn one over another at the same place, white over the blue ground.
    const auto letters = [](char32_t first, int count) {
        std::vector<Letter> all;
        for (char32_t letter = first; letter < first + count; ++letter) all.push_back({letter, 100, {20, 100}, kWhite});
        return all;
    };
    const Bitmap first = PaintLetters(batch, letters(U'가', 1));
    EXPECT_EQ(batch.AtlasSize(), glm::ivec2(1024, 256)) << "a letter needs no more than the first size";
    // Each step below asks for well within the room it is meant to need, whatever the font's own sizes: a letter of
    // 400 pixels some 350 rows, a letter of 100 pixels some 100 x 100.
    struct Step {
        const char* what;
        std::vector<Letter> letters;
        glm::ivec2 size;
    };
    const std::vector<Step> steps{
        {"a taller letter doubles the rows first", {{U'다', 400, {20, 100}, kWhite}}, {1024, 512}},
        {"then the atlas widens", letters(U'나', 60), {2048, 512}},
        {"and then its rows double again, partly while a frame is gathered", letters(U'나', 120), {2048, 1024}},
    };
    for (const Step& step : steps) {
        PaintLetters(batch, step.letters);
        EXPECT_EQ(batch.AtlasSize(), step.size) << step.what;
    }
    EXPECT_TRUE(PaintLetters(batch, letters(U'가', 1)).bytes == first.bytes)
        << "the first letter was lost as the atlas grew";
    // Letters stored on either side of the widening, and above it, each as a batch with a fresh atlas draws it. Lying
    // elsewhere there, a letter may round a step apart, and no more.
    for (const Letter& letter : letters(U'나', 120)) {
        if ((letter.character - U'나') % 7 != 0) continue;
        QuadBatch fresh;
        EXPECT_LE(LargestDifference(PaintLetters(batch, {{letter}}), PaintLetters(fresh, {{letter}})), 1)
            << "letter " << static_cast<int>(letter.character - U'나') << " was lost as the atlas grew";
    }
}

TEST_F(QuadBatchTest, AnAtlasGrownForAFrameShrinksToWhatThatFrameDrewAndWhatItLetGoComesBack) {
    // Screens of three tall letters, some 330 x 350 texels each, and one of sixty small ones, some 66 x 68: any two
    // take more texels than 1024 x 512 has, so the second grows the atlas; alone, each fits in that with room to spare.
    const auto tallLetters = [](char32_t first) {
        std::vector<Letter> three;
        for (int letter = 0; letter < 3; ++letter)
            three.push_back({first + static_cast<char32_t>(letter), 400, {float(-100 + 100 * letter), -150}, kWhite});
        return three;
    };
    const std::vector<Letter> tall = tallLetters(U'다');
    const std::vector<Letter> otherTall = tallLetters(U'바');
    std::vector<Letter> small;
    for (int letter = 0; letter < 60; ++letter)
        small.push_back({U'나' + static_cast<char32_t>(letter), 72, {float(20 + letter % 5 * 40), 30}, kWhite});
    const auto drawnAfresh = [](std::span<const Letter> letters) {
        QuadBatch fresh;
        return PaintLetters(fresh, letters);
    };

    struct Frame {
        const char* what;
        std::span<const Letter> letters;
        glm::ivec2 size;
        int framesBefore = 0;
    };
    const std::vector<Frame> frames{
        {"the first screen", tall, {1024, 512}},
        {"the second screen, which lets go of the first one's letters", small, {1024, 512}},
        {"the first screen again, whose letters come back, a frame too soon to shrink again",
         tall,
         {2048, 512},
         QuadBatch::kFramesBetweenShrinks - 2},
        {"the first screen once more, the first frame that may shrink the atlas, which lets the second one's go",
         tall,
         {1024, 512}},
        {"a third screen at once, which grows the atlas, too soon to shrink it", otherTall, {2048, 512}},
    };
    for (const Frame& frame : frames) {
        for (int empty = 0; empty < frame.framesBefore; ++empty) PaintLetters(batch, {});
        const Bitmap drawn = PaintLetters(batch, frame.letters);
        EXPECT_EQ(batch.AtlasSize(), frame.size) << frame.what;
        // Lying elsewhere in the atlas than in a fresh one, a letter may round a step apart, and no more.
        EXPECT_LE(LargestDifference(drawn, drawnAfresh(frame.letters)), 1) << frame.what;
    }
    // Each letter that was copied into the smaller atlas, as a batch with a fresh atlas draws it.
    QuadBatch shrunk;
    PaintLetters(shrunk, tall);
    PaintLetters(shrunk, small);
    ASSERT_EQ(shrunk.AtlasSize(), glm::ivec2(1024, 512));
    for (const Letter& letter : small) {
        EXPECT_LE(LargestDifference(PaintLetters(shrunk, {{letter}}), drawnAfresh({{letter}})), 1)
            << "letter " << static_cast<int>(letter.character - U'나') << " was lost as the atlas shrank";
    }
}

TEST_F(QuadBatchTest, AFullAtlasStartsAgainWithinTheFrameAndWhatItHeldComesBack) {
    const std::vector<Letter> first{{U'가', 100, {20, 20}, kWhite}};
    const Bitmap firstAlone = PaintLetters(batch, first);
    // Eighty letters of 400 pixels take more room than the whole atlas has, so it starts again within the frame:
    // those gathered before must go out while it still holds them, and those after must be put in afresh.
    const std::array<Color, 4> colors{kWhite, Color{1, 0.2F, 0.1F, 1}, Color{0.1F, 0.9F, 0.3F, 0.8F},
                                      Color{1, 1, 0, 0.6F}};
    std::vector<Letter> crowd;
    for (int letter = 0; letter < 80; ++letter) {
        const Vec2 at(float(letter * 37 % 200) - 150, float(letter * 53 % 120) - 250);
        crowd.push_back({U'나' + static_cast<char32_t>(letter), 400, at, colors.at(letter % colors.size())});
    }
    // The same letters ten at a time, each ten with a batch of its own whose atlas has room for them.
    const Bitmap expected = PaintLetters(batch, crowd, 10);
    EXPECT_LE(LargestDifference(PaintLetters(batch, crowd), expected), 2)
        << "letters were lost as the atlas started again";
    // Put in again elsewhere, a letter may round a step apart from where it first lay, and no more.
    EXPECT_LE(LargestDifference(PaintLetters(batch, first), firstAlone), 1) << "the first letter did not come back";
}

}  // namespace
}  // namespace lantern
