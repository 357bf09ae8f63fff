/*
 * Saves preferences to a JSON file in a temporary folder and reads them back through fresh
 * Preferences objects, so that what is compared has been through the disk. Damaged files and a
 * failing save are provoked on the way.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/error.h"
#include "platform/files.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string file = folder.Path() + "/preferences.json";
};

TEST_F(PreferencesTest, KeepsValuesBetweenRunsInAFileForItsOwnerAlone) {
    // What a crash in the middle of a save leaves behind.
    WriteFileAtomically(file + ".new", "{\"half");
    // These wide permissions must not pass to the saved file, which is checked at the end.
    fs::permissions(file + ".new", fs::perms::all);

    Preferences first(file);
    first.SetInt("sleep", 0);
    first.SetFloat("music", 0.3F);
    first.SetString("key", "열쇠 \"1\"");
    first.SetInt("gone", 1);
    first.Save();
    first.DeleteKey("gone");
    first.Save();

    const Preferences second(file);
    EXPECT_EQ(second.GetInt("sleep", 1), 0);
    EXPECT_EQ(second.GetFloat("music"), 0.3F);
    EXPECT_EQ(second.GetString("key"), "열쇠 \"1\"");
    EXPECT_FALSE(second.HasKey("gone"));
    // "key" holds a string, so asking for an int gives the default.
    EXPECT_EQ(second.GetInt("key", 7), 7);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, SetsEachUnreadableFileAside) {
    // Keyed by the set-aside path: if a name were used twice, one entry would replace another and
    // the size would fall below three.
    std::map<std::string, std::string> setAside;
    for (const char* damaged : {"{\"key\": \"abc", "[1]", ""}) {
        WriteFileAtomically(file, damaged);
        Preferences preferences(file);
        preferences.SetInt("fresh", 1);
        preferences.Save();
        setAside[preferences.SetAsideFile()] = damaged;
    }
    EXPECT_EQ(setAside.size(), 3U);
    for (const auto& [path, damaged] : setAside) EXPECT_EQ(ReadFile(path), damaged);
    EXPECT_EQ(Preferences(file).SetAsideFile(), "");
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndMadeUpFor) {
    Preferences preferences(folder.Path() + "/later/preferences.json");
    preferences.SetInt("sleep", 5);
    EXPECT_THROW(preferences.Save(), Error);

    fs::create_directory(folder.Path() + "/later");
    // Nothing is set again, so the failed save must have left its change pending.
    preferences.Save();
    EXPECT_EQ(Preferences(folder.Path() + "/later/preferences.json").GetInt("sleep"), 5);
}

}  // namespace
}  // namespace lantern
