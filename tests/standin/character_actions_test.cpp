/*
 * Buys, upgrades, evolves, resets and lines up characters through requests, and reads the stored
 * account back after them. The tests set stones, gems and stage just below and at a limit, so that
 * the refusal and the acceptance differ in one number. Characters are addressed by their position
 * in the account, which `Team` turns into the numbers that line-ups use.
 */
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

class CharacterActionsTest : public ServerTest {
protected:
    /// Positions of a normal-stone and a high-stone girl, both at grade 4.
    enum Position { kWarrior = 0, kDancer = 9 };

    CharacterActionsTest() { Join("advanced"); }

    static Json About(int position) { return Json::Object({{"myCharacterIdx", position}}); }
    static Json Named(const char* id) { return Json::Object({{"uniqueId", id}}); }
    Json Team(int type, std::vector<int> positions) {
        Json body = Json::Object({{"teamType", type}});
        // Slots are numbered from 1. A girl's number is taken as the first girl's plus her
        // position, which relies on the account's characters being numbered in a row; position 50
        // thus gives a number that the account does not hold.
        for (int slot = 1; const int position : positions)
            body.Set(fmt::format("characterIdx{}", slot++), Girl(0).characterIdx + position);
        return body;
    }
    CharacterInfo Girl(int position) { return *Stored()->userInfo.myCharacters.at(position); }
    void SetStones(int normal, int high) {
        Edit([&](UserInfo& info) { std::tie(info.stone, info.highStone) = std::pair(normal, high); });
    }
    std::pair<int, int> Stones() { return {Stored()->userInfo.stone, Stored()->userInfo.highStone}; }
};

TEST_F(CharacterActionsTest, OnlyANearHighStoneGirlCanBeBoughtAndOnlyOnce) {
    for (const char* id : {"Reaper", "Dancer", "Slime1", "Nobody"}) Refused("/buyCharacter", Named(id));
    // One gem short of the price, then exactly the price, which leaves 0.
    Edit([](UserInfo& info) { info.dia = 9999; });
    Refused("/buyCharacter", Named("FrostMage"));
    Edit([](UserInfo& info) { info.dia = 10000; });
    const Json reply = Accepted("/buyCharacter", Named("FrostMage"));
    EXPECT_EQ(reply.At("newCharacter").At("grade").AsInt(), 2);
    EXPECT_EQ(reply.At("updateUserInfo").At("dia").AsInt(), 0);

    Join("stage20");
    Edit([](UserInfo& info) { info.dia = 100000; });
    Refused("/buyCharacter", Named("Lancer"));
}

TEST_F(CharacterActionsTest, UpgradesSpendNormalStonesFirstAndAResetRefundsThem) {
    // The upgrade costs 30: all 19 normal stones and 11 of the 40 high ones, which leaves 0 and
    // 29.
    SetStones(19, 40);
    Accepted("/upgradeCharacter", About(kWarrior));
    EXPECT_EQ(Stones(), std::pair(0, 29));
    Refused("/upgradeCharacter", About(kWarrior));

    SetStones(100, 29);
    // The 100 normal stones do not help this girl, whose upgrades take high ones, and 29 of those
    // are too few.
    Refused("/upgradeCharacter", About(kDancer));
    Accepted("/resetCharacter", About(kDancer));
    Accepted("/resetCharacter", About(kWarrior));
    // The refunds of both resets together, on top of the 100 and 29 held before.
    EXPECT_EQ(Stones(), std::pair(100 + 130, 29 + 90));
    EXPECT_EQ(Girl(kDancer).grade, 2);
    EXPECT_EQ(Girl(kWarrior).upgrade, 0);
    Refused("/resetCharacter", About(kWarrior));

    Edit([](UserInfo& info) { info.resetTicket = 0; });
    Refused("/resetCharacter", About(1));
}

TEST_F(CharacterActionsTest, EvolutionNeedsTheGradesUpgradesAndTheTopGradeABreakthrough) {
    const int gems = Stored()->userInfo.dia;
    // The first evolution needs five upgrades and the second eight. Evolving is tried before each
    // of them, so it has to fail at every count below the full one, and one upgrade more has to
    // fail at the full count.
    for (const int upgrades : {5, 8}) {
        for (int done = 0; done < upgrades; ++done) {
            Refused("/evolveCharacter", About(kWarrior));
            Accepted("/upgradeCharacter", About(kWarrior));
        }
        Refused("/upgradeCharacter", About(kWarrior));
        Accepted("/evolveCharacter", About(kWarrior));
    }
    EXPECT_EQ(Stored()->userInfo.dia, gems - 15000);
    Refused("/evolveCharacter", About(kWarrior));
    Refused("/evolveCharacter", About(-1));

    Edit([](UserInfo& info) {
        // Without artifacts and with a single pet the pet alone decides: at upgrade 0 it allows
        // nothing more, and at 5 exactly one further upgrade.
        info.artifacts = {};
        info.myPets = {MakeShared<PetInfo>("Cat", 0)};
    });
    Refused("/upgradeCharacter", About(kWarrior));
    Edit([](UserInfo& info) { info.myPets[0]->upgrade = 5; });
    Accepted("/upgradeCharacter", About(kWarrior));
    Refused("/upgradeCharacter", About(kWarrior));
}

TEST_F(CharacterActionsTest, SixChargesADayFromStageSixWithoutPatchingTheCount) {
    SetStones(0, 0);
    Edit([](UserInfo& info) { info.clearedStageNum = 5; });
    Refused("/getSoulStone");
    Edit([](UserInfo& info) { info.clearedStageNum = 6; });
    const int gems = Stored()->userInfo.dia;
    for (int charge = 0; charge < 6; ++charge)
        EXPECT_FALSE(Accepted("/getSoulStone").At("updateUserInfo").Has("stoneChargeCount"));
    Refused("/getSoulStone");
    // What six charges give and cost in all, starting from no stones.
    EXPECT_EQ(Stones().first, 20);
    EXPECT_EQ(Stored()->userInfo.dia, gems - 3100);
}

TEST_F(CharacterActionsTest, ALineUpIsFiveDifferentOwnedGirlsAndReplacesOnlyItsType) {
    Refused("/setTeam", Team(3, {0, 1, 2, 3, 3}));
    Refused("/setTeam", Team(3, {0, 1, 2, 3, 50}));
    Refused("/setTeam", Team(3, {0, 1, 2, 3}));
    Refused("/setTeam", Team(4, {0, 1, 2, 3, 4}));
    Accepted("/setTeam", Team(3, {9, 1, 2, 3, 5}));

    std::map<int, std::vector<std::int64_t>> teams;
    const auto account = Stored();
    // The account keeps one flat list of members, so they are sorted by team here. Positions
    // relative to the first girl can be compared with what `Team` was given, in slot order.
    for (const TeamInfo& member : account->userInfo.myTeams)
        teams[member.teamType].push_back(member.characterIdx - Girl(0).characterIdx);
    EXPECT_THAT(teams[3], testing::ElementsAre(9, 1, 2, 3, 5));
    EXPECT_THAT(teams[0], testing::ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace lantern::standin
