/*
 * Checks what the runner reports after the game was killed. The first test writes the preferences
 * by hand and holds them against two sources: the account kept at earlier checks and the one the
 * game last told of. The second compares an account as the server last answered it with what the
 * server has afterwards.
 */
#include "play/kill_runner.h"

#include <gmock/gmock.h>

#include "game/profile/user.h"
#include "platform/files.h"
#include "play/playthrough.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(KillRunnerTest, FindsWhatAKillDamagedOrLostInTheFolder) {
    struct Case {
        const char* name;
        /// Written as the preferences file; none for no file.
        const char* preferences;
        // Passed to `CheckFolder` by reference, which sets it to the account that it finds in the
        // folder.
        std::string keptBefore;
        std::string toldOf;
        std::vector<std::string> problems;
    };
    // A damaged file is reported once, without a complaint about the account that cannot be read
    // from it. A different account is reported twice, once for each source that contradicts it.
    const Case cases[] = {
        {"a first start killed before the login", nullptr, "", "", {}},
        {"an account kept", R"({"__userId__":"a1"})", "a1", "a1", {}},
        {"the first account kept", R"({"__userId__":"a1"})", "", "", {}},
        {"a half-written file", R"({"__userId__":"a)", "a1", "a1", {"damaged"}},
        {"another account", R"({"__userId__":"b2"})", "a1", "a1", {"had account a1", "told of account a1"}},
        {"an account forgotten", "{}", "a1", "", {"had account a1"}},
        {"an account never stored", "{}", "", "a1", {"told of account a1"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new folder for each case, so that no preferences are left over from the one before.
        const TemporaryFolder folder;
        if (test.preferences) WriteFileAtomically(folder.Path() + "/preferences.json", test.preferences);
        std::string kept = test.keptBefore;
        const auto problems =
            KillRunner::CheckFolder(folder.Path(), kept, KillRunner::Record{.deviceUserId = test.toldOf});
        ASSERT_THAT(problems, SizeIs(test.problems.size()));
        for (std::size_t index = 0; index < problems.size(); ++index)
            EXPECT_THAT(problems[index], HasSubstr(test.problems[index]));
        if (test.problems.empty()) {
            // Without problems, any file here names "a1", which must now be remembered; with no
            // file, nothing was known and nothing is added.
            EXPECT_EQ(kept, test.preferences ? "a1" : "");
        }
    }

    const TemporaryFolder folder;
    // An unreadable file that was set aside is a problem by itself, even with no account kept
    // before and no record from the game.
    WriteFileAtomically(folder.Path() + "/preferences.json.unreadable-1", "{");
    std::string kept;
    EXPECT_THAT(KillRunner::CheckFolder(folder.Path(), kept, std::nullopt), ElementsAre(HasSubstr("set aside")));
}

TEST(KillRunnerTest, TheServerMustKeepAllThatItAnsweredUnlessARequestWasOnItsWay) {
    Playthrough game({.account = "advanced"});
    const Json answered = game.Server().ReadAccount(game.UserId()).At("userInfo");
    Json lost = answered;
    lost.Set("dia", answered.At("dia").AsDouble() - 1);
    Json fewerGirls = answered;
    fewerGirls.Find("myCharacters")->Items().pop_back();

    const KillRunner::Record settled{.account = answered};
    // With a request on its way the server may have acted without the game knowing, so the same
    // loss of dia that is reported for `settled` is accepted here.
    const KillRunner::Record sending{.account = answered, .sending = true};
    EXPECT_THAT(KillRunner::CheckAccount(settled, answered), IsEmpty());
    EXPECT_THAT(KillRunner::CheckAccount(settled, lost), ElementsAre(HasSubstr("dia: before has")));
    EXPECT_THAT(KillRunner::CheckAccount(settled, fewerGirls), ElementsAre(HasSubstr("myCharacters: before has")));
    EXPECT_THAT(KillRunner::CheckAccount(sending, lost), IsEmpty());
    // A record without an account gives nothing to compare with.
    EXPECT_THAT(KillRunner::CheckAccount({}, lost), IsEmpty());

    // The same account read again by a server started afresh on the folder, as after a kill.
    const std::string userId = game.UserId();
    game.Server().Stop();
    game.Server().Start();
    EXPECT_THAT(KillRunner::CheckAccount(settled, game.Server().ReadAccount(userId).At("userInfo")), IsEmpty());
}

}  // namespace
}  // namespace lantern
