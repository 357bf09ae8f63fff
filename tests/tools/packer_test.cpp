/*
 * Runs the real lantern-pack program on a small content folder and inspects the files it leaves.
 * The fixture writes settings, a table and a picture before each test; the test then edits the
 * source, packs and compares. Both folders last for the whole test, so a second pack meets the
 * results of the first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/crypto.h"
#include "platform/files.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        Write("settings.yaml", "tableKey: the-first-table-key");
        Write("tables/Level.csv", "level,name\n1,하나\r\n");
        Write("art/Icon.svg", "<svg/>");
    }

    void Write(const std::string& name, std::string_view text) const {
        fs::create_directories((source / name).parent_path());
        WriteFileAtomically(source / name, text);
    }

    /// Empty on success, and otherwise the complaint.
    std::string Pack() const {
        // The third argument matters only for sounds, whose age is compared with it, so the
        // packer's own path can fill the place.
        const std::string log = folder.Path() + "/log";
        const auto command = fmt::format("'{0}' '{1}' '{2}' '{0}' 2>'{3}'", SiblingProgram("lantern-pack"),
                                         source.string(), packed.string(), log);
        return std::system(command.c_str()) == 0 ? "" : ReadFile(log);
    }

    // Must stay above source and packed, whose initialisers read its path.
    TemporaryFolder folder;
    fs::path source = folder.Path() + "/source";
    fs::path packed = folder.Path() + "/packed";
};

TEST_F(PackerTest, FollowsChangedKeysAndRemovedFiles) {
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(DecryptText(ReadFile(packed / "Tables/Level"), "the-first-table-key"), "level,name\n1,하나");
    EXPECT_EQ(ReadFile(packed / "art/Icon.svg"), "<svg/>");

    // The table itself is untouched, so only the newer settings file can cause it to be encrypted
    // again.
    Write("settings.yaml", "tableKey: the-second-table-key");
    fs::remove(source / "art/Icon.svg");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(DecryptText(ReadFile(packed / "Tables/Level"), "the-second-table-key"), "level,name\n1,하나");
    EXPECT_FALSE(fs::exists(packed / "art/Icon.svg"));
}

TEST_F(PackerTest, ABrokenFileFailsWithItsLine) {
    Write("scenes/Main.yaml", "children:\n  A: }");
    EXPECT_THAT(Pack(), testing::StartsWith("content/scenes/Main.yaml:2: "));
}

TEST_F(PackerTest, ExpandsTableFormulasAndNamesABrokenLine) {
    // With n = 2 the row gives 1 + floor(4.5) - 1 = 4 and picks y; with n = 3 it gives 1 +
    // floor(6.75) - 1.5 = 5.5 and comes round to x.
    Write("tables/Level.csv",
          "id,value\n# A comment.\n@for id a b\n@for n 2..3\n$(id)$(n:x|y),$(1 + floor(2*1.5^n) - max(n, "
          "2)/2)\nlast,{0}\n");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(DecryptText(ReadFile(packed / "Tables/Level"), "the-first-table-key"),
              "id,value\nay,4\nax,5.5\nby,4\nbx,5.5\nlast,{0}");

    Write("tables/Pet.csv", "id\n@for n 1..2\n$(n + m)");
    EXPECT_THAT(Pack(), testing::HasSubstr("tables/Pet.csv:3: "));
}

}  // namespace
}  // namespace lantern
