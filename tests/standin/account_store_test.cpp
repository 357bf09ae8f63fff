/*
 * Checks that an action which throws leaves accounts as they were, both in the objects that the
 * store hands out and in the rows of the accounts table. The fixture joins as one player and
 * prepares a second account, so that a test can harm its own account or a stranger's. Each test
 * runs its changes inside `server.Run`, throws a `Refusal` at the end, and then opens a fresh call
 * to see what is left. The two tests cover accounts that existed before the failed action and one
 * that was made by it.
 */
#include "standin/server/account_store.h"

#include "standin/server/new_account.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

/// A family's own state.
struct Tally {
    static constexpr auto kKey = "tally";
    int count = 0;
    RECORD(Tally, count)
};

class AccountStoreTest : public ServerTest {
protected:
    AccountStoreTest() {
        Join("stage20");
        server.Run({}, [&](Call& call) {
            CreatePreparedAccount(call, "new");
            otherId = call.Info().userId;
        });
    }

    /// The account as the server would next read it, and as its file holds it.
    std::pair<Json, Json> Both(const std::string& id) {
        std::pair<Json, Json> both;
        server.Run({}, [&](Call& call) {
            const auto account = call.accounts.LoadByUserId(id);
            // What the store hands out comes first and the row's text second, so a change that was
            // undone in one but not in the other shows up as a difference.
            both.first = account->Save();
            const auto rows =
                call.database.Query("SELECT record FROM accounts WHERE userIdx = ?", {account->userInfo.userIdx});
            both.second = Json::Parse(rows.at(0).at(0).AsString());
        });
        return both;
    }

    std::string otherId;
};

TEST_F(AccountStoreTest, AnActionThatFailsLeavesEveryAccountAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Call&)> work;
    };
    const Case cases[] = {
        {"changed in place", [](Call& call) { call.Info().dia += 100; }},
        {"a shared record changed in place", [](Call& call) { call.Info().myCharacters.at(0)->level += 10; }},
        {"saved, then changed again",
         [](Call& call) {
             call.Info().myCharacters.at(0)->level += 10;
             call.accounts.Save(call.Player());
             call.Info().gold += 5;
         }},
        {"a family's state saved",
         [](Call& call) {
             call.Player().State<Tally>().count = 3;
             call.accounts.Save(call.Player());
         }},
        {"another account saved twice",
         [this](Call& call) {
             const auto other = call.accounts.LoadByUserId(otherId);
             other->userInfo.dia += 1;
             call.accounts.Save(*other);
             // The second save differs from the first, so going back to just before the last save
             // would still leave `dia` one too high and fail.
             other->userInfo.items.clear();
             call.accounts.Save(*other);
         }},
    };
    // Read once first, so that the server keeps both.
    const auto player = Both(userId);
    const auto other = Both(otherId);
    ASSERT_TRUE(player.first == player.second);
    for (const Case& each : cases) {
        EXPECT_THROW(server.Run(userId,
                                [&](Call& call) {
                                    each.work(call);
                                    // Thrown after the work is done, so every change and save of
                                    // the case has happened before the action fails.
                                    throw Refusal("no");
                                }),
                     Refusal)
            << each.name;
        // The comparison is with the state before the first case, so a leftover of one case also
        // fails those after it.
        EXPECT_TRUE(Both(userId) == player) << each.name;
        EXPECT_TRUE(Both(otherId) == other) << each.name;
    }
    EXPECT_EQ(Accepted("/checkRewardAd").Has("updateUserInfo"), false);
}

TEST_F(AccountStoreTest, AnAccountMadeInAFailedActionIsForgotten) {
    int userIdx = 0;
    EXPECT_THROW(server.Run({},
                            [&](Call& call) {
                                CreatePreparedAccount(call, "advanced");
                                userIdx = call.Info().userIdx;
                                // A failed ASSERT returns from the lambda, so the refusal is not
                                // thrown and the outer check fails too.
                                ASSERT_NE(call.accounts.Load(userIdx), nullptr);
                                throw Refusal("no");
                            }),
                 Refusal);
    server.Run({}, [&](Call& call) {
        EXPECT_EQ(call.accounts.Load(userIdx), nullptr);
        // The same number again, for an account that starts afresh.
        CreateAccount(call);
        ASSERT_EQ(call.Info().userIdx, userIdx);
        EXPECT_EQ(call.accounts.Load(userIdx)->userInfo.clearedStageNum, 0);
    });
}

}  // namespace
}  // namespace lantern::standin
