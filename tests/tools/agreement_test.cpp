/*
 * Checks that comparing the game's profile with the server's account finds nothing while they
 * match, and names the field once they differ.
 */
#include "play/agreement.h"

#include <gmock/gmock.h>

#include "engine/core/record_json.h"
#include "game/profile/user.h"
#include "play/playthrough.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

using testing::StartsWith;

TEST(AgreementTest, NamesEachDifferenceFromTheServer) {
    // The profile is filled in by hand, so that no battle changes it meanwhile.
    Playthrough game({.account = "advanced"});
    game.Server().EditAccount(game.UserId(), Json::Object({{"myTeams", Json::Array()}}));
    // The profile is built from the server's JSON, so the edits below change the game's side
    // alone.
    User::instance->userInfo = FromJson<Shared<UserInfo>>(game.Server().ReadAccount(game.UserId()).At("userInfo"));
    User::instance->loaded = true;
    EXPECT_THAT(DifferencesFromServer(game), testing::IsEmpty());

    UserInfo& info = *User::instance->userInfo;
    info.dia += 1;
    info.myCharacters.pop_back();
    info.email = "other@lantern-march.example";
    EXPECT_THAT(DifferencesFromServer(game, {"email"}),
                ElementsAre(StartsWith("dia: "), StartsWith("myCharacters: "), StartsWith("email: ")));

    // Lists are compared by position, so a swap shows up inside `items[0]`. The earlier
    // differences remain, hence `Contains`.
    std::swap(info.items.at(0), info.items.at(1));
    EXPECT_THAT(DifferencesFromServer(game), Contains(StartsWith("items[0].")));
}

}  // namespace
}  // namespace lantern
