/*
 * Checks that a DataFolder makes its nested path for its owner alone and refuses a second holder
 * for as long as the first one lives.
 */
#include "app/data_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/error.h"

namespace lantern {
namespace {

TEST(DataFolderTest, IsPrivateAndServesOneGameAtATime) {
    const TemporaryFolder home;
    const std::string path = home.Path() + "/share/game";
    {
        const DataFolder first(path);
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));
    }
    // The first holder went out of scope above, so the folder can be taken again.
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{path + "/lock"}, Error);
}

}  // namespace
}  // namespace lantern
