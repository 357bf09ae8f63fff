/*
 * Loads templates and scenes from YAML, defined in memory or packed into a temporary folder, and
 * checks the objects, messages and heap use that result. Tests of the template language go through
 * Resources, while those of packing call Content and TemplateLibrary directly and compare packed
 * scenes with freshly flattened ones. Content has one root for the whole process, so the tests
 * that point it at a temporary folder reset it before that folder goes.
 */
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_library.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "support/heap_in_use.h"
#include "support/probe.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using Templates = SceneTest;

TEST_F(Templates, ExtendEmbedRepeatAndTakeParameters) {
    // The default text is made from the value, so a cell that is given only a value gets a label
    // to match.
    Define("Test/Cell", "params: {value: 1, text: 칸 $(value)}\nProbe: {number: $value, label: $text}");
    // $(n) counts from 1 and $i from 0, so two cells come out as Cell1 with the value 0 and Cell2
    // with the value 1.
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
    // The scene changes the panel in each way it can: it overrides a number, adds a second Probe,
    // removes a child, extends Title and adds a cell. What it does not mention, such as mood and
    // others, stays as the template has it. The doubled dollar in $$5 stands for a plain one.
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
    // Sad comes third among the names that the complaint about a wrong mood lists, so 6 shows that
    // a name gives its enumerator's value and not its place in the list.
    EXPECT_EQ(static_cast<int>(panel.mood), 6);
    EXPECT_FALSE(scene.Find("Panel/Spare"));
    std::vector<std::string> labels;
    for (const auto& cell : panel.others) labels.push_back(cell->Owner().name + "=" + cell->label);
    EXPECT_THAT(labels, testing::ElementsAre("Cell1=칸 0", "Cell2=칸 1", "Extra=$5"));
    const auto second = panel.Owner().GetComponents<Probe>().at(1);
    // ".#2" leads from the second Probe to the second Probe of the same object, which is itself.
    EXPECT_EQ(second->other, second);

    // The scene gave Title's Probe only its other, so the label from the template has to survive.
    EXPECT_EQ(panel.other->label, "old");
    // A "res:" reference leads to the one loaded template and not to a copy of it, which is why
    // its object is a template and its component does not run.
    EXPECT_EQ(panel.other->other, Resources::Load<Probe>("Test/Cell"));
    EXPECT_TRUE(panel.other->other->Owner().IsTemplate());
    EXPECT_FALSE(panel.other->other->IsRunning());
    EXPECT_FALSE(Resources::Load("Test/Nothing"));
}

// "~Name" is the nearest object of that name: under the one that asks, else under its parent, and so on upwards.
TEST_F(Templates, ANameAfterATildeIsTheNearestOfThatNameAndTwoAtOneDistanceAreAMistake) {
    // Low and Near each occur twice. The Low under Sibling is met on the way up before the one
    // under Far, and the Near that is Asker's own parent before the one inside Far.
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
  Far: {Probe: {label: far}, children: {Low: {Probe: {label: low far}}, Near: {Probe: {label: far near}}}}
)");
    std::vector<std::string> labels;
    for (const auto& asking : scene.Find("Near/Asker")->GetComponents<Probe>()) labels.push_back(asking->other->label);
    EXPECT_THAT(labels, testing::ElementsAre("own", "sibling", "low near", "far", "near"));

    // Nothing under Deep is called Twin, so the search goes on from the root, where both Twins lie
    // two levels down and neither is nearer.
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
        // Both calls are in the lambda, so a case passes whether its text is refused when it is
        // parsed or when the template is loaded.
        const auto load = [yaml = yaml] {
            // The tag takes up the first line, so each mistake is on the second, and it gives the
            // case "tag: again" something to repeat.
            Define("Test/Broken", std::string("tag: first\n") + yaml);
            Resources::Load("Test/Broken");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DocumentError>(
                              testing::StartsWith(std::string("Test/Broken.yaml:2: ") + complaint)));
    }
}

// Writes a tree depth first as kind:line:key=text{children}, so that two documents can be compared
// as strings. File names are left out, and a difference in a line number alone is enough to make
// two texts unequal.
std::string Written(const Document& document) {
    std::string text =
        fmt::format("{}:{}:{}={}{{", static_cast<int>(document.kind), document.line, document.key, document.text);
    for (const Document& child : document.children) text += Written(child) + ",";
    return text + "}";
}

// The game's scene is flattened once, and its sources, a megabyte or so, would otherwise stay for as long as it runs.
TEST(TemplateLibraryTest, ScenesLetGoReadAgainTheSameAndStayApartFromAnotherLibrarys) {
    constexpr std::string_view kScene = "Scenes/hud/TopBar";
    auto first = std::make_unique<TemplateLibrary>();
    const std::string flattened = Written(first->Flatten(kScene));
    // The flattened text is alive at both readings of the heap, so it cancels out, and the
    // difference is what letting go of the scenes gave back: more than 512 << 10 = 524288 bytes.
    const std::ptrdiff_t holding = HeapInUse();
    first->LetGoOfScenes();
    EXPECT_GT(holding - HeapInUse(), 512 << 10);
    // Only scenes go; other templates of the same library can still be found.
    EXPECT_FALSE(first->Has(kScene));
    EXPECT_TRUE(first->Has("Prefabs/UI/QuestList"));

    // Held by another library while the first takes them again and lets them go for good.
    const TemplateLibrary second;
    // The first library takes the scenes again and is then destroyed with them in hand, which must
    // not pull them from under the second.
    first->HoldScenes();
    EXPECT_EQ(Written(first->Flatten(kScene)), flattened);
    first.reset();
    EXPECT_EQ(Written(second.Flatten(kScene)), flattened);
}

TEST_F(Templates, AScenePlayedByItsNameLeavesTheOthersToBeFoundAgain) {
    Define("Scenes/Test/Panel", "Probe: {number: 3}");
    Define("Scenes/Test/Stage", "children: {Panel: {extends: Scenes/Test/Panel}}");
    // Played by its name without "Scenes/" in front. Afterwards both a packed scene and one
    // defined here must still be there to be listed or loaded.
    Resources::LoadScene("Test/Stage");
    EXPECT_EQ(At<Probe>("Panel").number, 3);
    EXPECT_THAT(Resources::List("Scenes/hud/"), testing::Contains("Scenes/hud/TopBar"));
    EXPECT_TRUE(Resources::Load("Scenes/Test/Panel"));
}

// A scene defined in place of a packed one stays in its place, whether the packed scenes are held or let go then.
TEST_F(Templates, ScenesDefinedInPlaceOfPackedOnesOutliveThePackedBeingLetGo) {
    Define("Scenes/hud/TopBar", "Probe: {number: 1}");
    Define("Scenes/Test/Stage", "children: {Bar: {extends: Scenes/hud/TopBar}}");
    Resources::LoadScene("Test/Stage");
    EXPECT_EQ(At<Probe>("Bar").number, 1);
    // Defined after a scene has been played, unlike TopBar above, so the loop below covers both
    // orders.
    Define("Scenes/modes/StageBar", "Probe: {number: 2}");
    for (const auto& [path, number] : {std::pair{"Scenes/hud/TopBar", 1}, {"Scenes/modes/StageBar", 2}}) {
        const auto probe = Resources::Load<Probe>(path);
        // Stops the test on a missing probe, which the next line would otherwise dereference.
        ASSERT_TRUE(probe) << path;
        EXPECT_EQ(probe->number, number) << path;
    }
}

TEST(Content, KeepsNoneOfTheDocumentsThatItHandsOverAndReadsThemAgain) {
    // A document from outside the scenes is looked up first, so that the documents are in memory
    // when the heap is measured.
    Content::SetRoot(Content::Root());
    ASSERT_TRUE(Content::FindDocument("theme"));
    const std::ptrdiff_t everyDocument = HeapInUse();
    // The documents handed over are destroyed at once, so the heap falls only if Content has kept
    // no copies.
    Content::TakeDocuments("scenes").clear();
    EXPECT_GT(everyDocument - HeapInUse(), 512 << 10);
    EXPECT_THAT(Content::ListDocuments("scenes"), testing::Contains("scenes/hud/TopBar"));
    ASSERT_TRUE(Content::FindDocument("scenes/hud/TopBar"));
    // Compares the interned name itself and not its letters, so a document that is read again must
    // share the name with the others of its file.
    EXPECT_EQ(Content::FindDocument("scenes/hud/TopBar")->file,
              Document::InternFileName("content/scenes/hud/TopBar.yaml"));
}

// The packed file is read again for the documents that were taken, and a build may have changed it meanwhile.
TEST(Content, ADocumentGoneFromThePackedFileOrADamagedFileIsNeverHandedOut) {
    const TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: the root no longer points there when
    // the folder goes, even if an ASSERT leaves the test early.
    const struct RootGivenBack {
        ~RootGivenBack() { Content::SetRoot(""); }
    } givenBack;
    const std::string source = folder.Path() + "/source";
    const std::string packed = folder.Path() + "/packed";
    std::filesystem::create_directories(source + "/scenes");
    WriteFileAtomically(source + "/scenes/Kept.yaml", "kept: 1");
    WriteFileAtomically(source + "/scenes/Gone.yaml", "gone: 1");
    Content::PackDocuments(source, packed);
    Content::SetRoot(packed);
    // With both documents taken, the lookups below have to go back to the packed file, which by
    // then has been written again without Gone.
    EXPECT_EQ(Content::TakeDocuments("scenes").size(), 2U);
    std::filesystem::remove(source + "/scenes/Gone.yaml");
    Content::PackDocuments(source, packed);
    EXPECT_EQ(Content::FindDocument("scenes/Gone"), nullptr);
    ASSERT_TRUE(Content::FindDocument("scenes/Kept"));
    EXPECT_THAT(Content::TakeDocuments("scenes"), testing::ElementsAre(testing::Key("scenes/Kept")));

    // A file cut short says so each time that it is read, rather than leaving what was read of it as all there is.
    const std::string whole = ReadFile(packed + "/documents.bin");
    WriteFileAtomically(packed + "/documents.bin", whole.substr(0, whole.size() - 2));
    Content::SetRoot(packed);
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([] { Content::FindDocument("scenes/Kept"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("is damaged")))
            << time;
    }
}

// Like Written, but each node also carries the name of its file, or nothing if it has none, so
// that a value credited to the wrong source shows.
std::string WrittenWithFiles(const Document& document) {
    std::string text = fmt::format("{}:{}:{}:{}={}{{", document.file ? *document.file : "",
                                   static_cast<int>(document.kind), document.line, document.key, document.text);
    for (const Document& child : document.children) text += WrittenWithFiles(child) + ",";
    return text + "}";
}

// What a start reads in place of flattening must be what flattening gives, to the file and line of every value.
TEST(TemplateLibraryTest, EveryPackedSceneIsItsSourcesFlattened) {
    Content::SetRoot(Content::Root());
    const TemplateLibrary library;
    std::vector<std::string> packed;
    for (const std::string& file : Content::ListDocuments("scenes")) {
        // Turns a document's name into a template's path: "scenes/Main" becomes "Scenes/Main".
        const std::string path = "Scenes/" + file.substr(std::string_view("scenes/").size());
        const std::optional<Content::PackedScene> scene = Content::FindPackedScene(path);
        // A scene without a packed form is passed over, so the check after the loop is what keeps
        // the test from succeeding with nothing compared.
        if (!scene) continue;
        packed.push_back(path);
        std::vector<std::string> sources;
        EXPECT_EQ(WrittenWithFiles(scene->description), WrittenWithFiles(library.Flatten(path, sources))) << path;
        EXPECT_EQ(scene->sources, sources) << path;
    }
    EXPECT_THAT(packed, testing::IsSupersetOf({"Scenes/Main", "Scenes/Showcase"}));
}

/// A content folder of a scene built on two templates, one upon the other, and on others that it reaches only through
/// a parameter, children passed in, a repetition and a repetition's values, packed as the build packs it.
class PackedContent : public testing::Test {
protected:
    PackedContent() {
        std::filesystem::create_directories(source + "/scenes/parts");
        std::filesystem::create_directories(source + "/templates");
        WriteFileAtomically(source + "/templates/Base.yaml", "Probe: {number: 1}");
        WriteFileAtomically(source + "/templates/Middle.yaml", "extends: Base\nProbe: {label: middle}");
        WriteFileAtomically(source + "/templates/Aside.yaml", "Probe: {number: 9}");
        WriteFileAtomically(source + "/templates/Holder.yaml",
                            "params: {inner: Aside}\nchildren: {P: {extends: $inner}}");
        WriteFileAtomically(source + "/templates/Box.yaml", "params: {kids: {}}\nchildren: $kids");
        // Each template has a number of its own, so the numbers that a stage plays tell which
        // template each probe came from.
        for (const auto& [name, number] : {std::pair("Leaf", 11), {"Passed", 12}, {"Repeated", 13}, {"Listed", 14}})
            WriteFileAtomically(fmt::format("{}/templates/{}.yaml", source, name),
                                fmt::format("Probe: {{number: {}}}", number));
        WriteFileAtomically(source + "/scenes/parts/Panel.yaml", "Probe: {number: 5}");
        // Played as it stands, it gives "1 5 11 12 13 13 14": A takes 1 from Base through Middle,
        // B is the panel, C and D reach Leaf and Passed through parameters, R comes twice and E
        // once.
        WriteFileAtomically(source + "/scenes/Stage.yaml", R"(children:
  A: {extends: Middle}
  B: {extends: Scenes/parts/Panel}
  C: {extends: Holder, with: {inner: Leaf}}
  D: {extends: Box, with: {kids: {K: {extends: Passed}}}}
  R$(n): {repeat: 2, extends: Repeated}
  E$(n): {each: [{kind: Listed}], extends: $kind}
)");
        Pack();
    }
    // The body runs before the members are destroyed, so the root is reset while the folder still
    // exists.
    ~PackedContent() override { Content::SetRoot(""); }

    // The order matters: PackScenes is told no folder and works on the current root, so the
    // documents must be packed and made the root first.
    void Pack() const {
        Content::PackDocuments(source, packed);
        Content::SetRoot(packed);
        TemplateLibrary::PackScenes();
    }

    /// The numbers of the stage's probes in order, with `path` defined as `yaml` first when it is given.
    static std::string Played(std::string_view path = {}, const std::string& yaml = {}) {
        const Scene scene;
        if (!path.empty()) Resources::Define(path, Document::ParseYaml(yaml, "defined.yaml"));
        Resources::LoadScene("Stage");
        std::vector<int> numbers;
        for (const auto& probe : scene.FindComponents<Probe>()) numbers.push_back(probe->number);
        return fmt::format("{}", fmt::join(numbers, " "));
    }

    // Must stay ahead of the two paths, which are built from it, since members are initialized in
    // the order of their declaration.
    const TemporaryFolder folder;
    const std::string source = folder.Path() + "/source";
    const std::string packed = folder.Path() + "/packed";
};

TEST_F(PackedContent, ADefinitionTakesThePlaceOfWhatThePackedSceneWasMadeOf) {
    // `packedRead` tells whether the packed stage may still be used once `path` is defined anew.
    struct Case {
        const char* path;
        const char* yaml;
        const char* played;
        bool packedRead;
    };
    // Each definition changes only the numbers that come from its template, and it rules out the
    // packed stage if the stage was made of it. Aside is merely the default of Holder's `inner`,
    // for which the stage gives Leaf, so replacing it changes nothing.
    const Case cases[] = {
        {"", "", "1 5 11 12 13 13 14", true},
        // Only the default of a parameter that is given.
        {"Aside", "Probe: {number: 8}", "1 5 11 12 13 13 14", true},
        {"Base", "Probe: {number: 2}", "2 5 11 12 13 13 14", false},
        {"Middle", "Probe: {number: 3}", "3 5 11 12 13 13 14", false},
        {"Scenes/parts/Panel", "Probe: {number: 6}", "1 6 11 12 13 13 14", false},
        {"Leaf", "Probe: {number: 21}", "1 5 21 12 13 13 14", false},
        {"Passed", "Probe: {number: 22}", "1 5 11 22 13 13 14", false},
        {"Repeated", "Probe: {number: 23}", "1 5 11 12 23 23 14", false},
        {"Listed", "Probe: {number: 24}", "1 5 11 12 13 13 24", false},
        {"Scenes/Stage", "children: {A: {extends: Aside}, B: {extends: Aside}}", "9 9", false},
    };
    for (const Case& given : cases) {
        EXPECT_EQ(Played(given.path, given.yaml), given.played) << given.path;
        // A library of its own is asked directly, because the numbers played would be the same
        // whether the stage was read packed or flattened.
        TemplateLibrary library;
        if (*given.path) library.Define(given.path, Document::ParseYaml(given.yaml, "defined.yaml"));
        EXPECT_EQ(library.PackedScene("Scenes/Stage").has_value(), given.packedRead) << given.path;
    }
}

TEST_F(PackedContent, ScenesPackedForOtherDocumentsOrNoneAreFlattenedAndADamagedFileSaysSo) {
    // Packed again since, without the scenes: they were flattened from documents that are no more.
    WriteFileAtomically(source + "/templates/Base.yaml", "Probe: {number: 4}");
    // Replaces the documents but leaves scenes.bin from the fixture's packing, which still holds
    // the stage with Base at 1.
    Content::PackDocuments(source, packed);
    Content::SetRoot(packed);
    EXPECT_FALSE(TemplateLibrary().PackedScene("Scenes/Stage"));
    EXPECT_EQ(Played(), "4 5 11 12 13 13 14");

    // An older build wrote neither the scenes nor the stamp that ends the documents.
    Pack();
    const std::string documents = ReadFile(packed + "/documents.bin");
    const std::size_t stamp = 4 + 4 + 16;
    // Takes the last 4 + 4 + 16 = 24 bytes off the documents, and the file of scenes goes as well.
    WriteFileAtomically(packed + "/documents.bin", documents.substr(0, documents.size() - stamp));
    std::filesystem::remove(packed + "/scenes.bin");
    Content::SetRoot(packed);
    EXPECT_FALSE(TemplateLibrary().PackedScene("Scenes/Stage"));
    // Base was rewritten with 4 above and has stayed so, hence the first number.
    EXPECT_EQ(Played(), "4 5 11 12 13 13 14");

    Pack();
    const std::string scenes = ReadFile(packed + "/scenes.bin");
    // Reads four bytes at a byte offset. They are copied because an offset that follows paths of
    // any length need not be aligned for a 32-bit read.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, scenes.data() + at, sizeof value);
        return value;
    };
    // The one scene follows the head: the paths of its sources, then its top node's kind, line and file.
    std::size_t topFile = 4 + number(0) + 4;
    // Steps over the paths, each a length of four bytes followed by its letters. With a head of 16
    // bytes and paths of 6 and 12 letters, topFile goes from 4 + 16 + 4 = 24 to 34 and then 50,
    // and skipping the kind and line brings it to 58.
    for (std::uint32_t source = 0; source < number(4 + number(0)); ++source) topFile += 4 + number(topFile);
    topFile += 8;
    std::string pastTheFiles = scenes;
    // The four bytes read as 2139062143, far beyond the number of files that this small stage can
    // list.
    std::memset(pastTheFiles.data() + topFile, 0x7f, 4);
    for (const auto& [what, damaged] : {std::pair("cut short", scenes.substr(0, scenes.size() - 2)),
                                        {"empty", std::string()},
                                        {"a file past the list", pastTheFiles}}) {
        // The root is not set again between the rounds, so each play has to notice the damage in
        // the file as it now is.
        WriteFileAtomically(packed + "/scenes.bin", damaged);
        EXPECT_THAT([] { Played(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("scenes.bin is damaged")))
            << what;
    }
}

// A mistake in a scene or in what it is made of stops the build, in the words that opening the scene would use.
TEST_F(PackedContent, AMistakeStopsThePackingAsItStopsTheScene) {
    // Base takes no parameters, so the `with` on the second line is the mistake. It lies two steps
    // away from the stage, which only extends Middle.
    WriteFileAtomically(source + "/templates/Middle.yaml", "extends: Base\nwith: {size: 2}");
    Content::PackDocuments(source, packed);
    Content::SetRoot(packed);
    // Both stay empty if nothing is thrown, and then the check of how `packing` starts fails
    // rather than two empty texts passing as equal.
    std::string packing;
    std::string opening;
    try {
        TemplateLibrary::PackScenes();
    } catch (const DocumentError& error) {
        packing = error.what();
    }
    try {
        Played();
    } catch (const DocumentError& error) {
        opening = error.what();
    }
    EXPECT_THAT(packing, testing::StartsWith("content/templates/Middle.yaml:2: the template in content/templates/"
                                             "Base.yaml has no parameter \"size\""));
    EXPECT_EQ(packing, opening);
}

// Both paths lead to a file that exists on Linux, one as an absolute path and one by climbing out
// of the folder, so reading nothing means that the path was refused and not that the file was
// missing.
TEST(Content, PathsCannotLeaveTheFolder) {
    EXPECT_FALSE(Content::Read("/proc/self/status"));
    EXPECT_FALSE(Content::Read("art/../../../../../../../../../../proc/self/status"));
}

}  // namespace
}  // namespace lantern
