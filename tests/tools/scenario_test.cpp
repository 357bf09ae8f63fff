/*
 * Checks how scenario scripts are read, without playing them. One test turns each line read into a
 * string of its place, step and words; the other expects the runner's constructor to throw on a
 * faulty script. The scripts are real files in one folder, because an include names a file beside
 * the script.
 */
#include <gmock/gmock.h>

#include "play/scenario_runner.h"

namespace lantern {
namespace {

class ScenarioTest : public testing::Test {
protected:
    std::string Write(const std::string& name, std::string_view text) const {
        WriteFileAtomically(folder.Path() + "/" + name, text);
        return folder.Path() + "/" + name;
    }

    TemporaryFolder folder;
};

TEST_F(ScenarioTest, ReadsWordsQuotesCommentsAndIncludes) {
    Write("part.steps", "\nback\r\n");
    std::vector<std::string> read;
    for (const ScenarioLine& line : ReadScenario(Write("a.play", R"(# a comment
  tap "a # \"b\"\n" in  Row#2   # another
include part.steps
type "")"))) {
        read.push_back(line.place.substr(folder.Path().size()) + " " + line.step);
        // Quoted words become <text> and bare ones [text], so an empty quoted word still shows.
        for (const auto& [text, quoted] : line.words) read.back() += quoted ? "<" + text + ">" : "[" + text + "]";
    }
    EXPECT_THAT(
        read, testing::ElementsAre("/a.play:2 tap<a # \"b\"\n>[in][Row#2]", "/part.steps:2 back", "/a.play:4 type<>"));
}

TEST_F(ScenarioTest, AMistakeNamesItsLineBeforeAnythingIsPlayed) {
    for (const std::string mistake :
         {"tpa Button",       "tap",           "tap A B",          "tap \"open",       "tap \"open\\",
          "tap A nth 0",      "wait soon",     "wait -1",          "wait nan",         "clock 2h",
          "clock +h",         "sent endStage", "played-within 30", "played-within m",  "shot a.jpg",
          "size 0 0",         "server pause",  "control set dia",  "account advanced", "include missing.steps",
          "include bad.play", "restart now"}) {
        EXPECT_THAT([&] { ScenarioRunner(Write("bad.play", "back\n" + mistake), {}, ""); },
                    testing::ThrowsMessage<Error>(testing::StartsWith(folder.Path() + "/bad.play:2: ")))
            << mistake;
    }
}

}  // namespace
}  // namespace lantern
