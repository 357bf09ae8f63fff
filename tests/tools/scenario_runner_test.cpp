/*
 * Plays short scripts against a one-scene game and checks both steps that hold and the complaints
 * about those that do not. The fixture packs the scene into a temporary folder and points Content
 * at it; Play writes a script, runs it and returns what was printed. Buttons in the scene call the
 * methods of Toy, which answer on the label that the scripts read.
 */
#include "play/scenario_runner.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/content.h"
#include "engine/ui/text.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace lantern {
namespace {

/// A whole little game, which reports on a label what happened to it.
class Toy : public Component {
public:
    Ref<Text> label;
    FIELDS(Toy, Component, label)
    METHODS(Toy, Count, Clock, Ask, Throw, Crash)

    void Count() {
        // The static starts afresh with the program while the preference is stored, so the numbers
        // part after a restart: two taps give "2 of 2", and the first tap after it "1 of 3".
        static int thisRun = 0;
        Preferences& preferences = Platform::Current().preferences;
        preferences.SetInt("ever", preferences.GetInt("ever") + 1);
        label->text = fmt::format("{} of {}", ++thisRun, preferences.GetInt("ever"));
    }
    void Clock() { label->text = WallClock::Now().Format("dd HH:mm"); }
    void Ask() {
        // The callback holds a bare pointer to this component, which must live until the reply or
        // its failure arrives.
        Platform::Current().http->Send(
            {.url = "http://127.0.0.1:1/ask", .body = "why"},
            [this](const HttpResponse& response) { label->text = "answer: " + response.error; });
    }
    void Throw() { throw Error("the toy broke"); }
    void Crash() { std::_Exit(9); }
};
REGISTER_COMPONENT(Toy);

// Row1 to Row30, each 50 high, need 1500 units in a list 200 high, so most have to be scrolled to.
// Their target climbs four levels, past Content, Viewport and List to Canvas, where Toy sits.
constexpr const char* kToyScene = R"(
children:
  Canvas:
    Canvas:
    Toy: {label: Label}
    children:
      Label: {RectTransform: {anchor: top, size: [600, 40]}, Text: {text: ready}}
      $(name):
        each: [{name: Count, y: 0}, {name: Clock, y: 50}, {name: Ask, y: 100}, {name: Throw, y: 150}, {name: Crash, y: 200}]
        RectTransform: {anchor: left, pos: [0, $y], size: [100, 40]}
        Button: {calls: [{target: .., method: $name}]}
      List:
        RectTransform: {anchor: center, size: 200}
        ScrollView: {content: Viewport/Content}
        children:
          Viewport:
            RectTransform: {anchor: fill}
            Mask:
            children:
              Content:
                RectTransform: {anchor: fillTop}
                Layout: {flow: Column, cell: [-1, 50], fit: true}
                children:
                  Row$(n): {repeat: 30, RectTransform: {}, Button: {calls: [{target: ../../../.., method: Count}]}}
)";

class ScenarioRunnerTest : public testing::Test {
protected:
    ScenarioRunnerTest() {
        std::filesystem::create_directories(path + "/source/scenes");
        WriteFileAtomically(path + "/source/settings.yaml", "{}");
        WriteFileAtomically(path + "/source/scenes/Toy.yaml", kToyScene);
        Content::PackDocuments(path + "/source", path + "/packed");
        Content::SetRoot(path + "/packed");
    }
    // The root is static and would otherwise outlast the folder, which is destroyed after this
    // body.
    ~ScenarioRunnerTest() override { Content::SetRoot(""); }

    /// Empty when every step held, and otherwise what the runner printed.
    std::string Play(const std::string& steps) const {
        WriteFileAtomically(path + "/toy.play", steps);
        testing::internal::CaptureStderr();
        const bool held = ScenarioRunner(path + "/toy.play", {.scene = "Toy", .pixels = {320, 180}}, path).Play();
        const std::string printed = testing::internal::GetCapturedStderr();
        // The prefix tells a failure from success even if nothing was printed.
        return held ? "" : "failed: " + printed;
    }

    TemporaryFolder folder;
    std::string path = folder.Path();
};

TEST_F(ScenarioRunnerTest, ARestartLosesStaticStateAndKeepsTheDataAndTheClock) {
    // The clock starts at 12:00 on the 11th, since +2h leads to 14:00. Setting 09:30 moves time
    // forward, never back, so it lands on the 12th.
    EXPECT_EQ(Play(R"(
tap Count
tap Count
see "2 of 2"
clock +2h
restart
see "ready"
tap Count
see "1 of 3"
tap Clock
see "11 14:00"
clock 09:30:00
tap Clock
see "12 09:30"
played-within 1m)"),
              "");
}

TEST_F(ScenarioRunnerTest, ScrollsHoldsRepliesAndAllowsAnnouncedErrors) {
    // The first sent step uses up the held request, so unsent finds no second one. The label
    // changes only once drop breaks the connection.
    EXPECT_EQ(Play(R"(
scroll-to Row30
tap Row30
absent Row1
scroll-to Row12
tap Row12
see "2 of 2"
hold /ask
tap Ask
sent /ask "why"
unsent /ask
absent "answer"
drop
see "answer: the connection broke"
expect-error "toy broke"
tap Throw)"),
              "");
}

TEST_F(ScenarioRunnerTest, AStepThatDoesNotHoldFailsAtItsLineAndLeavesAPicture) {
    for (const std::string step :
         {"see \"other\"", "absent Count", "until Row30 1", "gone Label 1", "count 2 Count", "disabled Count",
          "tap Row30", "type \"a\"", "sent /other", "sent /ask \"how\"", "unsent /ask", "opened \"https\"", "quits",
          "release", "agrees", "expect-error \"never\"", "played-within 0.2s", "tap Throw\nback", "tap Crash\nback"}) {
        EXPECT_THAT(Play("tap Ask\n" + step), testing::HasSubstr("toy.play:2: ")) << step;
    }
    EXPECT_THAT(ReadFile(path + "/failure.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace lantern
