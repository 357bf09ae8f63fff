/*
 * Checks how a scenario's targets are found on screen and why a found one may refuse a tap. One
 * scene holds a case for each reason: hidden, faded, covered, clipped, disabled and not a button.
 * The fixture loads it and runs frames first, and the tests then only search, so they leave the
 * scene unchanged.
 */
#include "play/screen_search.h"

#include "support/scene_test.h"

namespace lantern {
namespace {

class ScreenSearchTest : public SceneTest {
protected:
    ScreenSearchTest() {
        // Nine rows of 60 in a list 200 high leave row 9 beyond the edge. Under and Cover share
        // one position, and Cover, the later sibling, lies on top.
        LoadScene(R"(
children:
  Canvas:
    Canvas:
    children:
      Open: {extends: Widgets/Button, with: {text: "<color=red>열기</color>", pos: [-400, 0]}}
      Dead: {extends: Widgets/Button, with: {text: 죽음, pos: [-400, 200]}, Button: {interactable: false}}
      Under: {extends: Widgets/Button, with: {text: 아래, pos: [-400, -200]}}
      Cover: {extends: Widgets/Button, with: {text: 덮개, pos: [-400, -200]}}
      Hidden: {extends: Widgets/Button, with: {text: 숨김}, active: false}
      Faded: {extends: Widgets/Label, with: {text: 흐림}, CanvasGroup: {alpha: 0}}
      Label: {extends: Widgets/Label, with: {text: 글자, anchor: center, size: [80, 30], pos: [400, 0]}}
      List:
        extends: Widgets/List
        with: {anchor: center, size: [300, 200], cell: [280, 60]}
        children:
          Viewport/Content:
            children:
              Row(Clone)#$(n): {repeat: 9, extends: Widgets/Button, with: {text: 줄 $(n)}}
)");
        RunFrames();
    }
};

TEST_F(ScreenSearchTest, FindsOnlyWhatThePlayerCanSee) {
    // Names must match whole, so pen and Ope find nothing, but the ending (Clone)#1 is ignored. A
    // slash means a direct child, while * bridges the levels between, here Viewport and Content.
    // Markup is no part of the text, so color is not found.
    const std::pair<Target, std::size_t> cases[] = {{{.text = "열기"}, 1},
                                                    {{.text = "color"}, 0},
                                                    {{.text = "숨김"}, 0},
                                                    {{.text = "흐림"}, 0},
                                                    {{.text = "줄 1"}, 1},
                                                    {{.text = "줄 9"}, 0},
                                                    {{.path = "List", .text = "줄 1"}, 1},
                                                    {{.path = "Open", .text = "줄 1"}, 0},
                                                    {{.path = "Canvas/Open"}, 1},
                                                    {{.path = "pen"}, 0},
                                                    {{.path = "Ope"}, 0},
                                                    {{.path = "List/Row"}, 0},
                                                    {{.path = "List/*/Row", .nth = 2}, 1},
                                                    {{.path = "Row", .nth = 9}, 0},
                                                    {{.path = "Row", .nth = 10}, 0}};
    for (const auto& [target, count] : cases) EXPECT_EQ(SearchShown(target).size(), count) << target.Describe();
    // Search also returns what is out of view, hence all nine rows.
    EXPECT_EQ(Search({.path = "Row"}).size(), 9U);
}

TEST_F(ScreenSearchTest, ACoveredClippedOrDeadButtonCannotBeTapped) {
    // Uses Search rather than SearchShown, since a clipped row must be found before its problem
    // can be named.
    const auto problemOf = [](const char* text) { return TapProblem(Search({.text = text}).at(0)); };
    EXPECT_EQ(problemOf("열기"), std::nullopt);
    EXPECT_EQ(problemOf("아래"), "is covered by Canvas/Cover");
    EXPECT_EQ(problemOf("줄 9"), "is out of view");
    EXPECT_EQ(problemOf("죽음"), "is not interactable");
    EXPECT_EQ(problemOf("글자"), "is nothing that can be tapped");
}

}  // namespace
}  // namespace lantern
