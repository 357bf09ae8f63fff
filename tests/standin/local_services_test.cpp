/*
 * Starts the whole game on a temporary data folder and follows one session through the store,
 * login, analytics, chat and the games service. The store file must exist before the game is
 * built, and the later checks rely on the login made by the first tap.
 */
#include <gmock/gmock.h>

#include "game/profile/services/chat_database_manager.h"
#include "game/profile/services/games_service_manager.h"
#include "game/profile/user.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/sign_in.h"
#include "play/agreement.h"
#include "play/playthrough.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// The whole game on the local server and the local services.
TEST(LocalServices, ServeARunningGame) {
    // Declared before the game, so that the folder is destroyed after it.
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() + "/store.json", R"({"interrupted":"dia_500"})");
    Playthrough game({.dataFolder = folder.Path(), .account = "new"});
    game.Tap({.path = "ButtonStart"});
    game.Wait(2);
    const UserInfo& info = *User::instance->userInfo;

    EXPECT_EQ(User::instance->GetPurchasedProductCount("dia_500"), 1);
    // The interrupted purchase has been counted once and its entry removed, so another start would
    // not find it again.
    EXPECT_EQ(ReadFile(folder.Path() + "/store.json"), "{}");
    EXPECT_THAT(DifferencesFromServer(game), IsEmpty());
    EXPECT_THAT(ReadFile(folder.Path() + "/analytics.log"), HasSubstr(" Login\n"));

    // The first message carries a nickname that is not the account's own, and only the second one
    // may appear in the chat.
    ChatDatabaseManager::instance->SendChat("사칭", "가짜", info.userIdx);
    ChatDatabaseManager::instance->SendChat(info.userNickName, "안녕", info.userIdx);
    game.Wait(2.1);
    EXPECT_THAT(ChatDatabaseManager::instance->chats, ElementsAre(Field(&Chat::message, "안녕")));

    ASSERT_TRUE(GamesServiceManager::instance->bLogin);
    Platform& platform = Platform::Current();
    // The lower score comes last, to show that the board keeps the best one, 25.
    for (const int score : {25, 12}) platform.signIn->ReportScore(platform.settings.services.leaderboardId, score);
    platform.signIn->ReportProgress(platform.settings.services.achievementIds.at(1), 100);
    platform.signIn->ShowLeaderboard();
    EXPECT_EQ(SearchShown({.text = "스테이지 25"}).size(), 1U);
    game.Tap({.text = "닫기"});
    platform.signIn->ShowAchievements();
    EXPECT_EQ(SearchShown({.text = "10 클리어 · 도전 중\n스테이지 20 클리어 · 달성"}).size(), 1U);
}

}  // namespace
}  // namespace lantern
