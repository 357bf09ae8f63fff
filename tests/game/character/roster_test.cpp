/*
 * Checks how a profile binds account records to live characters and keeps account-wide bonuses in
 * step. Several tests prepare the record or the tables, log in, take a bonus through the profile
 * and compare the running value with one computed afresh from the account. The two must agree,
 * because a later login rebuilds the stats from the account. The warrior record is shared with the
 * profile, so a test can read there what the live character did.
 */
#include "game/character/roster_fixture.h"
#include "game/character/rules/account_stats.h"
#include "game/combat/battlefield.h"

namespace lantern {
namespace {

TEST_F(RosterTest, BeforeTheLoginEveryObtainableCharacterExistsUnowned) {
    EXPECT_FALSE(Profile().GetAttrByUniqueId("Slime"));
    EXPECT_TRUE(Warrior().Owner().ActiveSelf());
    EXPECT_FALSE(Archer().Owner().ActiveSelf());
    EXPECT_EQ(Archer().characterInfo()->grade, 0);

    LogIn();
    // This is exactly what level 2 costs. Archer has a record to read but is not owned, so she
    // stays at level 1.
    Profile().AddAllExp(100);
    EXPECT_EQ(warrior->level, 2);
    EXPECT_EQ(Archer().characterInfo()->level, 1);
}

// Uses the plain scene fixture, because the RosterTest constructor would build a roster before the
// table could be cleared. One empty table is enough to leave myAttrs empty.
TEST_F(SceneTest, NoRosterIsBuiltFromTablesThatFailedToLoad) {
    const SmallTables tables;
    ItemOptionCsvData::dict.Clear();
    LoadScene("children: {User: {User: }}");
    RunFrames();
    EXPECT_TRUE(User::instance->myAttrs.empty());
}

TEST_F(RosterTest, BindingAppliesEachBonusOnceHoweverOftenTheLoginRuns) {
    warrior->level = 4;
    warrior->equippedItems[4] = SmallTables::Sword();
    AddMissingAdventures(*warrior, SmallTables::Row("Warrior"));
    warrior->adventures[2]->level = 3;
    warrior->adventures[3]->level = 3;
    for (int login = 0; login < 2; ++login) {
        LogIn();
        // The base of 14 grows by 1.45 for each of three levels. The sword gives 150 attack plus
        // 12 through strength, and the 2 multiplies that gear part alone.
        EXPECT_DOUBLE_EQ(Warrior().attack, 14 * 1.45 * 1.45 * 1.45 + (150 + 12) * 2);
        // Level 3 is two raises of 0.25 on the start value 1. A second login that kept the old
        // stats would reach 2.
        EXPECT_EQ(Profile().userStats[UserStat::stageGoldUp], 1.5);
    }
}

TEST_F(RosterTest, ACharacterWhoJoinsDuringABattleStaysHidden) {
    // Both kinds of battle report that they are running, so LogIn hides even the Warrior, who was
    // visible before it.
    Battlefield::Current().stageUnderWay.Add([] { return true; });
    Battlefield::Current().pvpUnderWay.Add([] { return true; });
    LogIn();
    Archer().AddGrade(1);
    EXPECT_FALSE(Warrior().Owner().ActiveSelf());
    EXPECT_FALSE(Archer().Owner().ActiveSelf());
}

// The unknown record keeps index 0, so myCharacterIdx still matches the position in myCharacters.
// If it were dropped, the indexes would shift against the account's list.
TEST_F(RosterTest, AnUnknownRecordStaysUnboundInItsPlace) {
    Profile().userInfo->myCharacters = {SmallTables::Character("Ghost"), warrior};
    Profile().InitAttr(0);
    Profile().InitAttr(1);
    EXPECT_EQ(Warrior().myCharacterIdx, 1);
}

TEST_F(RosterTest, CollectionsTakeEffectAtOnceAndAsTheNextLoginWill) {
    LogIn();
    std::vector<UserStat> announced;
    Profile().EventChangeUserStat.Add([&](UserStat stat, double) { announced.push_back(stat); });

    Profile().AddArtifact(MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "Purse", .level = 1, .grade = 1}));
    Profile().UpgradeArtifact("Purse");
    Profile().AddPetInfo(MakeShared<PetInfo>("Fox", 0));
    const auto fox = Profile().GetPetInfoByUniqueId("Fox");
    // The first star raises stageGoldUp and a later one speedUp. The other three announce no
    // account stat, among them the one with the flat 7 haste.
    for (int star = 0; star < 5; ++star) Profile().UpgradePet(fox);

    using enum UserStat;
    EXPECT_THAT(announced, testing::ElementsAre(stageGoldUp, stageGoldUp, stageGoldUp, speedUp));
    EXPECT_DOUBLE_EQ(Profile().GetUserStat(stageGoldUp), AccountStats(*Profile().userInfo)[stageGoldUp]);
    // Two artifact levels add 0.1 each to the start value 1, and then the pet multiplies by a
    // float 1.1.
    EXPECT_DOUBLE_EQ(Profile().GetUserStat(stageGoldUp), 1.2 * 1.1F);
    EXPECT_EQ(Warrior().haste, 7);
    EXPECT_EQ(Archer().haste, 0) << "she is not owned";
    EXPECT_ANY_THROW(Profile().UpgradePet(fox));
    EXPECT_EQ(fox->upgrade, 5);
}

// The expected values tell the two orders apart. With the pet first, applying bonuses as they
// arrive would give 1 * 1.1 + 0.2 = 1.3 instead of 1.2 * 1.1 = 1.32. With the adventure first it
// would give 1.25 * 1.1 = 1.375 instead of 1.1 + 0.25 = 1.35.
TEST_F(RosterTest, ABonusTakenInPlayCountsAsTheNextLoginAndTheServerWill) {
    // Artifacts add to the start value and pets multiply after them, whichever came first.
    const struct {
        const char* order;
        int haggleLevel;
        std::function<void()> take;
        double stageGold;
    } cases[] = {
        {"a pet's star, then an artifact and its next level", 1,
         [] {
             Profile().AddPetInfo(MakeShared<PetInfo>("Fox", 0));
             Profile().UpgradePet(Profile().GetPetInfoByUniqueId("Fox"));
             Profile().AddArtifact(MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "Purse", .level = 1, .grade = 1}));
             Profile().UpgradeArtifact("Purse");
         },
         1.2 * 1.1F},
        {"an adventure's level, then a pet's star", 2,
         [] {
             Profile().AddPetInfo(MakeShared<PetInfo>("Fox", 0));
             Profile().UpgradePet(Profile().GetPetInfoByUniqueId("Fox"));
         },
         1.1F + 0.25},
    };
    for (const auto& [order, haggleLevel, take, stageGold] : cases) {
        // The cases share one profile, and LogIn resets the stats but not the collections, so
        // whatever the case before collected has to go first.
        Profile().userInfo->myPets.clear();
        Profile().userInfo->artifacts = {};
        warrior->level = 4;
        AddMissingAdventures(*warrior, SmallTables::Row("Warrior"));
        warrior->adventures[3]->level = haggleLevel;
        LogIn();
        take();
        EXPECT_DOUBLE_EQ(Profile().GetUserStat(UserStat::stageGoldUp), stageGold) << order;
        EXPECT_DOUBLE_EQ(Profile().GetUserStat(UserStat::stageGoldUp),
                         EffectiveUserStat(AccountStats(*Profile().userInfo), UserStat::stageGoldUp,
                                           Profile().userInfo->myCharacters))
            << order;
    }
}

TEST_F(RosterTest, AnAccountAttackBonusReachesTheRunesAtOnceAsTheNextLoginWill) {
    ArtifactCsvData::dict["Lantern"].stat = UserStat::attack;
    // A copy whose first star is turned into an attack bonus, so the Fox row keeps its own values.
    PetCsvData drake = PetCsvData::dict.At("Fox");
    drake.stats[0] = UserStat::attack;
    drake.rates[0] = 2;
    PetCsvData::dict["Drake"] = drake;
    warrior->runes[1]->level = 2;
    LogIn();
    int redrawn = 0;
    Warrior().eventChangeRune.Add(
        [&](const Shared<RuneInfo>& changed) { redrawn += static_cast<int>(changed == warrior->runes[1]); });

    const std::pair<const char*, std::function<void()>> bonuses[] = {
        {"a new artifact",
         [] {
             Profile().AddArtifact(
                 MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "Lantern", .level = 1, .grade = 1}));
         }},
        {"the artifact's next level", [] { Profile().UpgradeArtifact("Lantern"); }},
        {"a pet's first star",
         [] {
             Profile().AddPetInfo(MakeShared<PetInfo>("Drake", 0));
             Profile().UpgradePet(Profile().GetPetInfoByUniqueId("Drake"));
         }},
    };
    for (const auto& [bonus, take] : bonuses) {
        // The bonuses pile up over the loop, so each is measured against the value that the one
        // before it left.
        const double runeAttack = warrior->runes[1]->attributeValues.at(0);
        redrawn = 0;
        take();
        EXPECT_GT(warrior->runes[1]->attributeValues.at(0), runeAttack) << bonus;
        EXPECT_EQ(redrawn, 1) << bonus;

        const double attack = Warrior().attack;
        const std::string line = warrior->runes[1]->GetDescs().at(0);
        // LogIn would start from bare stats and lose the artifact and pet bonuses. CollectionStats
        // brings them in again from the account, and InitAttr then rebuilds the Warrior and the
        // runes on top of them.
        Profile().userStats = CollectionStats(*Profile().userInfo);
        Profile().InitAttr(0);
        EXPECT_DOUBLE_EQ(Warrior().attack, attack) << bonus;
        EXPECT_EQ(warrior->runes[1]->GetDescs().at(0), line) << bonus;
    }
}

}  // namespace
}  // namespace lantern
