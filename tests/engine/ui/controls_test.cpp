/*
 * Plays touches, typing and key presses into toggles, sliders and input fields, a frame at a time,
 * and compares what they report and show with what is expected. Callbacks append to a list local
 * to the test, and an exact match of that list checks the order and that nothing fired twice. A
 * field takes text only while it has the focus, so typing follows a tap.
 */
#include "engine/ui/canvas_test.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndEachChangeFiresOnce) {
    LoadCanvas(R"(
Group:
  ToggleGroup:
  children:
    A: {extends: Widgets/Toggle, with: {isOn: true}, Toggle: {group: ..}}
    B: {extends: Widgets/Toggle, with: {pos: [0, 100]}, Toggle: {group: ..}})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"})
        On<Toggle>("Group/" + name).onValueChanged.Add([&, name](bool on) {
            changes.push_back(name + (on ? "+" : "-"));
        });

    // B sits 100 above the centre, at (640, 460). The first tap reports A off, then B on. The
    // second finds B already on in a group that may not be left empty, so it reports nothing.
    Tap({640, 460});
    Tap({640, 460});
    EXPECT_EQ(Place("Group/A/Box/Mark"), "nowhere");
    EXPECT_NE(Place("Group/B/Box/Mark"), "nowhere");
    On<Toggle>("Group/A").SetOn(true);
    On<Toggle>("Group/A").SetOn(true);
    On<ToggleGroup>("Group").allowSwitchOff = true;
    Tap({640, 360});
    EXPECT_THAT(changes, ElementsAre("A-", "B+", "B-", "A+", "A-"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    // Its track runs from 540 to 740.
    LoadCanvas(
        "Slider: {extends: Widgets/Slider, with: {size: [232, 40]}, Slider: {minValue: 10, maxValue: 20, wholeNumbers: "
        "true}}");
    std::vector<float> values;
    On<Slider>("Slider").onValueChanged.Add([&](float value) { values.push_back(value); });

    // 604 is 64 of the track's 200 units along, so the value is 10 + 0.32 * 10 = 13.2, rounded to
    // 13. The moves beyond the track both clamp to 20, which is reported once.
    Press({604, 360});
    MoveTo({1000, 100});
    MoveTo({1100, 100});
    Lift();
    On<Slider>("Slider").SetValue(-5);
    On<Slider>("Slider").SetValue(15);
    EXPECT_THAT(values, ElementsAre(13, 20, 10, 15));
    EXPECT_EQ(Place("Slider/Track/Handle"), "624 344 656 376");
}

class InputFieldTest : public CanvasTest {
protected:
    void SetUp() override { LoadCanvas("Field: {extends: Widgets/InputField, with: {size: [128, 48], limit: 8}}"); }

    InputField& Field() const { return On<InputField>("Field"); }
    // Reads the label, which includes a syllable still being composed; Value() leaves that out
    // until it is committed.
    std::string Shown() const {
        RebuildLayout(Field().Owner());
        return PlainText(Field().label->text);
    }
    static void Type(std::string typed, std::string composing = "") {
        Input::Current().typed = std::move(typed);
        Input::Current().composing = std::move(composing);
        Frame();
    }
    static void Hit(std::vector<Key> keys) {
        Input::Current().keysWentDown = std::move(keys);
        Frame();
    }

    const Vec2 leftEnd{590, 360};
    const Vec2 rightEnd{700, 360};
};

TEST_F(InputFieldTest, EditsAtTheCaretWhileItHasTheFocus) {
    std::vector<std::string> submitted;
    Field().onSubmit.Add([&](const std::string& value) { submitted.push_back(value); });
    Type("x");
    Tap(rightEnd);
    EXPECT_TRUE(Input::Current().wantsText);
    Type("가나\n다");
    // The keys share a frame and act in list order: Left puts the caret before 다, so Backspace
    // takes 나.
    Hit({Key::Left, Key::Backspace});
    Type("a");
    // Backspace at the start and Delete at the end change nothing; the Delete between them takes
    // 가.
    Hit({Key::Enter, Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete, Key::Enter});
    Tap(leftEnd);
    Type("b");
    Hit({Key::Enter});
    EXPECT_THAT(submitted, ElementsAre("가a다", "a다", "ba다"));

    Field().Owner().SetActive(false);
    Type("x");
    EXPECT_FALSE(Input::Current().wantsText);
    EXPECT_EQ(Field().Value(), "ba다");
}

TEST_F(InputFieldTest, ShowsTheSyllableBeingComposedAndKeepsItWhenTheFocusLeaves) {
    Tap(rightEnd);
    Type("", "ㅎ");
    EXPECT_EQ(Shown(), "ㅎ");
    EXPECT_EQ(Place("Field/Area/Hint"), "nowhere");
    Type("한", "그");
    Hit({Key::Backspace});
    EXPECT_EQ(Shown(), "한그");
    EXPECT_EQ(Field().Value(), "한");
    Tap({10, 10});
    EXPECT_EQ(Field().Value(), "한그");
    EXPECT_EQ(Shown(), "한그");
}

TEST_F(InputFieldTest, AFullFieldRefusesMoreAndSlidesToItsCaret) {
    // Nine letters meet a limit of eight, so the last is dropped.
    Field().SetValue("가나다라마바사아자");
    Tap(leftEnd);
    Type("차");
    EXPECT_EQ(Shown(), "가나다라마바사아");
    EXPECT_EQ(On<RectTransform>("Field/Area/Text").pos.x, 0);
    Hit({Key::End});
    EXPECT_EQ(Place("Field/Area/Text"), "590 336 686 384");
}

}  // namespace
}  // namespace lantern
