/*
 * Checks dragging, coasting, clicks and limits of a scrolling list by sending it presses and moves
 * in screen coordinates. SetUp builds the canvas and gathers the names of clicked rows, Flick
 * plays a short upward drag, and Offset reads how far the content has been pushed up. Zero shows
 * the top of the list; ten rows of 100 in a view of 300 leave 700 to scroll.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/rect_transform.h"

namespace lantern {
namespace {

/// Ten buttons, each 100 high, in a list that shows three of them in the lower left corner.
class ScrollViewTest : public CanvasTest {
protected:
    void SetUp() override {
        LoadCanvas(R"(
List:
  RectTransform: {anchor: bottomLeft, size: 300}
  ScrollView: {content: Content}
  Mask:
  children:
    Content:
      RectTransform: {anchor: fillTop}
      Layout: {cell: [-1, 100], fit: true}
      children:
        Row$(n): {repeat: 10, RectTransform: {}, Button: })");
        EventSystem::Current().eventButtonClick.Add([this](Button& row) { clicked.push_back(row.Owner().name); });
    }

    float Offset() const { return On<RectTransform>("List/Content").pos.y; }
    static void Flick() {
        Press({100, 20});
        MoveTo({100, 40});
        MoveTo({100, 60});
        Lift();
    }

    // Names of the clicked rows in the order of their clicks; a drag must add nothing here.
    std::vector<std::string> clicked;
};

TEST_F(ScrollViewTest, APressBecomesADragOnlyPastTheThreshold) {
    EventSystem::Current().dragThreshold = 20;
    // At rest Row3 fills heights 0 to 100, so this press lands on it. The move of 19 stays under
    // the threshold of 20: the list keeps still and the lift counts as a click.
    Press({100, 50});
    MoveTo({100, 69});
    Lift();
    EXPECT_EQ(Offset(), 0);

    Press({100, 150});
    MoveTo({100, 171});
    // Once past the threshold the whole 21 counts, not just the 1 beyond it. The lift then adds no
    // click for Row2, where this press began.
    EXPECT_EQ(Offset(), 21);
    Lift();
    EXPECT_THAT(clicked, testing::ElementsAre("Row3"));
}

TEST_F(ScrollViewTest, AFlickCoastsToRestEvenWhilePaused) {
    Time::SetScale(0);
    Flick();
    RunSeconds(3);
    const float rest = Offset();
    // The finger itself moved 40, so anything above 100 was added by coasting, which has to run on
    // real time because the game's time scale is 0.
    EXPECT_GT(rest, 100);
    RunSeconds(1);
    EXPECT_EQ(Offset(), rest);
}

TEST_F(ScrollViewTest, ATouchCatchesACoastingListAndClicksNoRow) {
    Flick();
    const float caught = Offset();
    // The first tap only stops the list. The second finds it at rest and therefore clicks.
    Tap({100, 150});
    RunSeconds(1);
    EXPECT_EQ(Offset(), caught);
    EXPECT_THAT(clicked, testing::IsEmpty());
    Tap({100, 150});
    EXPECT_THAT(clicked, testing::SizeIs(1));
}

TEST_F(ScrollViewTest, StaysWithinItsContentAsThatChanges) {
    auto& list = On<ScrollView>("List");
    Input::Current().wheel = -100;
    MoveTo({100, 100});
    // Scrolled right down, the view shows Row8 to Row10. Row7 lies just above its upper edge,
    // where the mask hides it.
    EXPECT_EQ(Place("List/Content/Row10"), "0 0 300 100");
    EXPECT_EQ(Place("List/Content/Row7"), "nowhere");

    // Nine rows leave only 600 to scroll, so an offset kept at 700 would lift Row10 off the bottom
    // edge.
    scene.Find("Canvas/List/Content/Row1")->SetActive(false);
    EXPECT_EQ(Place("List/Content/Row10"), "0 0 300 100");
    scene.Find("Canvas/List/Content/Row1")->SetActive(true);
    list.ScrollTo(0.5F);
    // Half of 700. The value 300 would mean that the row shown again just before was not yet
    // counted.
    EXPECT_EQ(Offset(), 350);
    EXPECT_EQ(list.Progress(), 0.5F);
}

}  // namespace
}  // namespace lantern
