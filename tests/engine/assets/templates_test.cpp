#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "support/probe.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using Templates = SceneTest;

TEST_F(Templates, ExtendEmbedRepeatAndTakeParameters) {
    Define("Test/Cell", "params: {value: 1, text: 칸 $(value)}\nProbe: {number: $value, label: $text}");
    Define("Test/Panel", R"(
params: {cells: 1}
Probe: {number: 1, mood: Sad, others: Cells/*}
children:
  Title: {Probe: {label: old}}
  Spare: {}
  Cells:
    children:
      Cell$(n): {repeat: $cells, extends: Test/Cell, with: {value: $i}}
)");
    LoadScene(R"(
children:
  Panel:
    extends: Test/Panel
    with: {cells: 2}
    Probe: {number: 9, other: ~Title}
    Probe#2: {other: .#2}
    children:
      Spare: remove
      Title: {Probe: {other: "res:Test/Cell"}}
      Cells/$(id): {each: [{id: Extra}], extends: Test/Cell, with: {text: $$5}}
)");
    const Probe& panel = At<Probe>("Panel");
    EXPECT_EQ(panel.number, 9);
    EXPECT_EQ(static_cast<int>(panel.mood), 6);
    EXPECT_FALSE(scene.Find("Panel/Spare"));
    std::vector<std::string> labels;
    for (const auto& cell : panel.others) labels.push_back(cell->Owner().name + "=" + cell->label);
    EXPECT_THAT(labels, testing::ElementsAre("Cell1=칸 0", "Cell2=칸 1", "Extra=$5"));
    const auto second = panel.Owner().GetComponents<Probe>().at(1);
    EXPECT_EQ(second->other, second);

    EXPECT_EQ(panel.other->label, "old");
    EXPECT_EQ(panel.other->other, Resources::Load<Probe>("Test/Cell"));
    EXPECT_TRUE(panel.other->other->Owner().IsTemplate());
    EXPECT_FALSE(panel.other->other->IsRunning());
    EXPECT_FALSE(Resources::Load("Test/Nothing"));
}

// "~Name" is the nearest object of that name: under the one that asks, else under its parent, and so on upwards.
TEST_F(Templates, ANameAfterATildeIsTheNearestOfThatNameAndTwoAtOneDistanceAreAMistake) {
    LoadScene(R"(
children:
  Near:
    children:
      Asker:
        Probe: {other: ~Own}
        Probe#2: {other: ~Sibling}
        Probe#3: {other: ~Low}
        Probe#4: {other: ~Far}
        Probe#5: {other: ~Near}
        children: {Own: {Probe: {label: own}}}
      Sibling: {Probe: {label: sibling}, children: {Low: {Probe: {label: low near}}}}
    Probe: {label: near}
  Far: {Probe: {label: far}, children: {Low: {Probe: {label: low far}}}}
)");
    std::vector<std::string> labels;
    for (const auto& asking : scene.Find("Near/Asker")->GetComponents<Probe>()) labels.push_back(asking->other->label);
    EXPECT_THAT(labels, testing::ElementsAre("own", "sibling", "low near", "far", "near"));

    Define("Test/Twins",
           "children: {Left: {children: {Twin: {Probe: {}}}}, Right: {children: {Twin: {Probe: {}}}},\n"
           "           Deep: {children: {Asker: {Probe: {other: ~Twin}}}}}");
    EXPECT_THAT(
        [] { Resources::Load("Test/Twins"); },
        testing::ThrowsMessage<DocumentError>(testing::AllOf(
            testing::HasSubstr("~Twin could be"), testing::HasSubstr("Left/Twin"), testing::HasSubstr("Right/Twin"))));
}

TEST_F(Templates, MistakesNameTheirFileAndLine) {
    Define("Test/Base", "params: {size: 1}");
    const std::pair<const char*, const char*> cases[] = {
        {"Probe: {numbr: 1}", "Probe has no field \"numbr\""},
        {"Probe: {number: 1.5}", "expected a whole number"},
        {"Probe: {mood: Glad}", "\"Glad\" is none of: Calm Angry Sad"},
        {"Prob: {}", "\"Prob\" is neither"},
        {"Probe: {other: Nowhere}", "\"Nowhere\" leads nowhere"},
        {"Probe: {other: Bare}\nchildren: {Bare: }", "\"Bare\" has no such Probe"},
        {"Probe: {other: ~Twin}\nchildren: {Twin: , Twin#2: }", "~Twin could be"},
        {"Probe: {label: $missing}", "$missing is neither"},
        {"extends: Test/Missing", "there is no template"},
        {"extends: Test/Broken", "\"Test/Broken\" contains itself"},
        {"with: {sise: 2}\nextends: Test/Base", "the template in Test/Base.yaml has no parameter \"sise\""},
        {"position: [1, 2]", "expected 3 numbers"},
        {"tag: again", "\"tag\" is given twice"},
        {"a: b: c", ""},
    };
    for (const auto& [yaml, complaint] : cases) {
        const auto load = [yaml = yaml] {
            Define("Test/Broken", std::string("tag: first\n") + yaml);
            Resources::Load("Test/Broken");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DocumentError>(
                              testing::StartsWith(std::string("Test/Broken.yaml:2: ") + complaint)));
    }
}

TEST(Content, PathsCannotLeaveTheFolder) {
    EXPECT_FALSE(Content::Read("/proc/self/status"));
    EXPECT_FALSE(Content::Read("art/../../../../../../../../../../proc/self/status"));
}

}  // namespace
}  // namespace lantern
