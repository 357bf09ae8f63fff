/*
 * Checks which object a touch lands on and when a press becomes a click. The first tests ask
 * HitTest directly, while the click tests run whole frames of pressing, moving and lifting, and
 * read a counter that the button's callback raises. The fixture is built anew for each test, so
 * the counter starts at zero.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"

namespace lantern {
namespace {

std::string HitAt(Vec2 point) {
    const auto hit = HitTest(point);
    return hit ? hit->name : "the world";
}

/// A button from 100 to 300 on both axes.
class EventSystemTest : public CanvasTest {
protected:
    void SetUp() override {
        LoadCanvas(R"(
Button: {RectTransform: {anchor: bottomLeft, pos: 100, size: 200}, Button: }
Cover: {active: false, RectTransform: {anchor: fill}, Image: {blocks: true}, CanvasGroup: }
Window:
  RectTransform: {anchor: bottomLeft, pos: 500, size: 100}
  Mask:
  children:
    Inner: {scale: 2, RectTransform: {pos: [50, 0], size: 20}, Button: })");
        On<Button>("Button").onClick.Add([this] { ++clicks; });
    }

    const Vec2 middle{200};
    int clicks = 0;
};

TEST_F(EventSystemTest, ATouchStopsAtTheTopmostThingThatCatchesIt) {
    EXPECT_EQ(HitAt({99, 200}), "the world");
    EXPECT_EQ(HitAt(middle), "Button");
    scene.Find("Canvas/Cover")->SetActive(true);
    EXPECT_EQ(HitAt(middle), "Cover");
    On<CanvasGroup>("Cover").touchable = false;
    EXPECT_EQ(HitAt(middle), "Button");

    // This canvas joins the first one, and its order of -1 keeps it underneath although it is
    // loaded later.
    LoadScene("children: {Under: {Canvas: {order: -1}, Image: {blocks: true}}}");
    EXPECT_EQ(HitAt(middle), "Button");
    // A locked button still catches the touch; a disabled one lets it through to what lies below.
    On<Button>("Button").interactable = false;
    EXPECT_EQ(HitAt(middle), "Button");
    On<Button>("Button").SetEnabled(false);
    EXPECT_EQ(HitAt(middle), "Under");
}

TEST_F(EventSystemTest, ScaleAndMasksDecideWhereAButtonIs) {
    // Inner is centred on (600, 550) and its scale makes it 40 wide, from 580 to 620, so this
    // point hits only because of the scale. The next lies inside Inner but past the mask's edge at
    // 600.
    EXPECT_EQ(HitAt({582, 568}), "Inner");
    EXPECT_EQ(HitAt({605, 550}), "the world");
    On<Mask>("Window").SetEnabled(false);
    EXPECT_EQ(HitAt({605, 550}), "Inner");
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnTheSameButtonEvenWhilePaused) {
    Time::SetScale(0);
    Press(middle);
    MoveTo({280, 280});
    EXPECT_EQ(clicks, 0);
    Lift();
    EXPECT_EQ(clicks, 1);

    Press(middle);
    MoveTo({400, 200});
    Lift();
    Press({400, 200});
    MoveTo(middle);
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonThatIsLockedCoveredOrDestroyedUnderTheFingerDoesNotFire) {
    Press(middle);
    On<Button>("Button").interactable = false;
    Lift();
    Press(middle);
    On<Button>("Button").interactable = true;
    Lift();

    Press(middle);
    scene.Find("Canvas/Cover")->SetActive(true);
    Lift();
    // Left active, the cover would catch the next press, and the button would be destroyed without
    // a finger on it.
    scene.Find("Canvas/Cover")->SetActive(false);

    Press(middle);
    Destroy(scene.Find("Canvas/Button"));
    Frame();
    Lift();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace lantern
