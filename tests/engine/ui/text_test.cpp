/*
 * Checks how colour markup is parsed, how lines are broken and how a label shrinks to its box. The
 * markup tests compare the visible characters with a string of one mark per character, so a wrong
 * colour shows at its position. The layout tests measure their expected widths with TextLayout
 * itself and need no font metrics written down.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas_test.h"

namespace lantern {
namespace {

/// One mark for each letter: its colour's strongest channel, or a dot for the text's own.
std::string Colours(std::string_view markup) {
    // Red is asked for first, then green, and blue is what remains, so the marks suit the pure
    // colours used below.
    std::string marks;
    for (const auto& [character, color] : ParseMarkup(markup))
        marks += !color ? '.' : color->r > 0 ? 'r' : color->g > 0 ? 'g' : 'b';
    return marks;
}

TEST(MarkupTest, ColoursNestAndAnythingElseShowsAsItIs) {
    const struct {
        const char *markup, *plain, *colours;
    } cases[] = {{"가<color=red>나<color=#00f>다</color>라</color>마", "가나다라마", ".rbr."},
                 {"a<color=#00ff0080>b", "ab", ".g"},
                 {"a</color>", "a</color>", "........."},
                 {"<color=x>a", "<color=x>a", ".........."},
                 {"<color=red", "<color=red", ".........."},
                 {"1<2<b>", "1<2<b>", "......"}};
    for (const auto& [markup, plain, colours] : cases) {
        EXPECT_EQ(PlainText(markup), plain);
        EXPECT_EQ(Colours(markup), colours) << markup;
    }
}

TEST(MarkupTest, ALiteralNeitherOpensNorClosesAColour) {
    const std::string outside = "</color><color=red>!";
    const std::string markup = "<color=blue>" + Literal(outside) + "</color>";
    EXPECT_EQ(PlainText(markup), outside);
    // Were the literal's closing tag obeyed, dots would follow; were its opening tag obeyed, the
    // final mark would be r.
    EXPECT_EQ(Colours(markup), std::string(outside.size(), 'b'));
}

TEST(TextLayoutTest, BreaksAtSpacesAndInsideOnlyWordsThatAreTooLong) {
    const auto widthOf = [](std::string_view text) { return TextLayout(text, {}).Size().x; };
    const struct {
        const char* text;
        int lines;
        const char* widestLine;
    } cases[] = {{"가나다라", 1, "가나다라"},
                 {"가나 다라마", 2, "다라마"},
                 {"가나다   라마", 2, "가나다"},
                 {"가 나다라마바사아자차", 4, "나다라마"},
                 {"가\n\n나다", 3, "나다"},
                 {"<color=red>가나</color>다라", 1, "가나다라"},
                 {"", 1, ""}};
    for (const auto& [text, lines, widestLine] : cases) {
        // Room for four syllables and one unit more, so that rounding cannot push the fourth onto
        // the next line.
        const TextLayout layout(text, {.wrapWidth = widthOf("가나다라") + 1});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_NEAR(layout.Size().x, widthOf(widestLine), 0.01) << text;
    }
}

using TextTest = CanvasTest;

TEST_F(TextTest, ShrinksOnlyWhileItDoesNotFit) {
    LoadCanvas("Label: {RectTransform: {size: [100, 30]}, Text: {text: 가나다라마바사}}");
    auto& label = On<Text>("Label");
    // The lower bound matters as well: the text should shrink until it just fits the width of 100,
    // and no further.
    EXPECT_THAT(label.Lines().Size().x, testing::AllOf(testing::Gt(90), testing::Le(100)));
    label.text = "가나";
    // The shorter text is back at the full font size, so the earlier shrinking must not carry
    // over.
    EXPECT_EQ(label.Lines().Size().y, label.fontSize);
}

}  // namespace
}  // namespace lantern
