/*
 * Fights battles against another player's recorded build, alone or in a chain, from the start
 * request to the end request. Opponents are written as JSON and parsed into the game's own
 * records, in a chain by way of the server's reply. A test logs in, starts a battle, then sets
 * lives or the clock by hand and runs game time until the state it needs. Requests wait until the
 * test answers them, so the order of kills, answers and runs matters. The checks look at the
 * banner, the damage statistics, the body of the end request and the return to the stage loop.
 */
#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/character/rules/pet_info.h"
#include "game/combat/battlefield.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/modes/modes_fixture.h"
#include "game/modes/rules/opponent.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = BattleSystem::BattleState;

// The null leaves the first slot empty, so that the item stands at index 1, the same as its
// equipIdx.
const std::string kKnight = R"({"uniqueId":"Knight","level":9,"grade":2,"runes":[{"level":2,"attributeIdx":-1}],
    "equippedItems":[null,{"level":5,"equipIdx":1,"attributes":{"life":40}}],
    "adventures":[{"uniqueId":"armorDrill","state":"Ready","level":4}]})";

// The last argument is pasted straight after the closing bracket of the characters, so it must
// start with a comma. An empty string for the characters gives a team of nobody.
std::string Opponent(const std::string& name, const std::string& characters = kKnight, const std::string& more = "") {
    return fmt::format(R"({{"userNickName":"{}","teamCharacters":[{}]{}}})", name, characters, more);
}

class Battle : public ModesTest {
protected:
    // A single opponent is known before the request and must be in place when the battle starts; a
    // chain gets its opponents from the reply instead.
    void Challenge(const std::string& opponent = Opponent("<color=red>A</color>")) {
        Battles().currentBattleUserInfo = FromJson<Shared<BattleUserInfo>>(Json::Parse(opponent));
        Battles().StartBattle(1);
        Answer("/startBattle");
    }
    void ChallengeChain(const std::string& opponents) {
        Battles().StartConBattle();
        Answer("/startBattle", R"({"conBattleInfos":[)" + opponents + "]}");
    }
    // Side 1 is the opponent's and side 0 the player's. This needs a started battle with somebody
    // on side 1.
    static AttributeContainer& Enemy() { return *Battles().battleCharacters[1].at(0); }
};

TEST_F(Battle, TheOpponentStandsMirroredAndFightsWithHerWholeBuild) {
    LogIn();
    // The pet is picked by its effect and not by its id, so the test doesn't depend on which row
    // of the table has it.
    const auto pet = std::ranges::find_if(PetCsvData::dict, [](const auto& row) {
        return std::ranges::count(row.second.types, AdventureCsvData::UpgradeType::statAllAdd) > 0;
    });
    const std::string record = Opponent("A", kKnight, R"(,"myPets":[{"upgrade":5,"uniqueId":")" + pet->first + "\"}]");
    Vec3 place;
    // The place is taken as the battle starts, before she has moved.
    Battles().eventStartBattle.Add([&](const auto&) { place = Enemy().Owner().Position(); });
    ChallengeChain(record);

    const Vec3 home = Stages().GetCharacterInitPosition("Knight");
    // x is mirrored about -7.6 and z about 0: a home at x = -9 would put her at -6.2.
    EXPECT_TRUE(NearlyEqual(place, {-15.2F - home.x, 0, -home.z}));
    // As her card measures her: the pets' bonuses once.
    const auto card = FromJson<Shared<BattleUserInfo>>(Json::Parse(record));
    // The freshly parsed card holds no pet bonuses, so they are added by hand. Had the battle
    // added them twice, the two sums would differ.
    AddPetFlatBonuses(card->myPets, card->statAllAdd);
    EXPECT_EQ(Battles().currentBattleUserInfo->statAllAdd, card->statAllAdd);
    EXPECT_DOUBLE_EQ(Enemy().GetPower(), card->teamCharacters[0]->GetPower(card));
    EXPECT_EQ(Enemy().life->life, Enemy().MaxLife());
}

TEST_F(Battle, TimePressureMountsUntilTheTimeOutLoses) {
    LogIn();
    // Nobody stands on the other side, so no kill can end the battle before its time is up.
    Challenge(Opponent("<color=red>A</color>", ""));
    truce.reset();
    EXPECT_EQ(Texts("PvpBanner/Time"), "02:00|나|<color=red>A</color>");
    // Just above 90 seconds the banner already reads 01:30 and announces the higher damage, while
    // the factor itself is still 1. The later rows have text and factor in step.
    const std::tuple<float, const char*, double> moments[] = {
        {90.3F, "01:30|나|<color=red>A</color>|피해량 1.5배", 1},
        {89.0F, "01:29|나|<color=red>A</color>|피해량 1.5배", 1.5},
        {59.0F, "00:59|나|<color=red>A</color>|피해량 2배", 2},
        {29.0F, "00:29|나|<color=red>A</color>|피해량 4배", 4}};
    for (const auto& [left, texts, factor] : moments) {
        Battles().remainBattleTime = left;
        Run(0.02);
        EXPECT_EQ(Texts("PvpBanner/Time"), texts);
        EXPECT_EQ(Battlefield::Current().damageFactor.Ask(1), factor);
    }
    // The last row left just under 29 seconds, so this runs past the end. The factor must not stay
    // at 4 once the battle is over.
    Run(29);
    EXPECT_EQ(Battlefield::Current().damageFactor.Ask(1), 1);
    const Json body = Answer("/endBattle");
    EXPECT_EQ(body.At("result"), Json(0));
    // The number of cleared waves is sent for a chain, not for a single battle.
    EXPECT_FALSE(body.Has("clearedWaveNum"));
}

TEST_F(Battle, TheMeterCreditsSummonersAndInAChainOnlyThePlayer) {
    LogIn();
    ChallengeChain(Opponent("A"));
    const auto dealt = [](AttributeContainer& attr) { return Battles().statisticInfos.At(&attr.Owner()).dealedDamage; };
    // As the Archer's summon, the Cleric has her 5 credited to the Archer, who ends with 5 + 5 =
    // 10. The enemy's own 5 stays out of the meter in a chain.
    Girl("Cleric").summoner = &Girl("Archer").Owner();
    for (auto* attacker : {&Girl("Archer"), &Girl("Cleric"), &Enemy()})
        Battlefield::Current().eventDamageDealt.Raise(*attacker, 5);
    EXPECT_EQ(dealt(Girl("Archer")), 10);
    EXPECT_EQ(dealt(Enemy()), 0);
}

TEST_F(Battle, ABenchedGirlsHitIsDealtButNotMetered) {
    LogIn();
    Challenge();
    truce.reset();
    bool killed = false;
    // The Cleric isn't in the line-up and has no entry in the statistics. Her hit must neither
    // fail for that nor create one.
    EXPECT_GT(Enemy().life->ApplyDamage(&Girl("Cleric").Owner(), 5, {}, killed), 0);
    EXPECT_FALSE(Battles().statisticInfos.Contains(&Girl("Cleric").Owner()));
}

TEST_F(Battle, TheStageBarAnswersAgainAfterABattleThatLockedIt) {
    LogIn();
    Challenge();
    // Whatever refreshes the bar during a battle leaves its buttons dead.
    Stages().eventChangeStage.Raise();
    const auto next = Ui("StageBar/Next").GetComponent<Button>();
    ASSERT_FALSE(next->interactable);

    WipeOut(Battles(), 1);
    Answer("/endBattle");
    Run(1.6);
    Battles().Reset();
    Stages().StartStage();
    Answer("/startStage");
    EXPECT_TRUE(next->interactable);
}

TEST_F(Battle, SurvivorsMeetTheNextOfAChainAsTheyAreOnAFreshTimer) {
    LogIn();
    ChallengeChain(Opponent("A") + "," + Opponent("B"));
    Run(3);
    // One girl dead and one barely alive tell the two cases apart: the dead one stays out of the
    // next fight, the other enters it unhealed.
    Girl("Archer").life->SetLife(0);
    Girl("Warrior").life->SetLife(1);
    WipeOut(Battles(), 1);
    EXPECT_EQ(Battles().battleState, State::Gather);
    // Small steps stop at the first moment after gathering, before the new fight can change lives,
    // places or the clock.
    for (int step = 0; step < 500 && Battles().battleState == State::Gather; ++step) Run(0.02);

    EXPECT_EQ(Texts("PvpBanner/Time"), "02:00|나|B|2/2");
    EXPECT_THAT(Battles().currentTeamMemberCount, ElementsAre(1, 1));
    EXPECT_LT(Girl("Warrior").life->lifeRate, 0.5);
    EXPECT_NEAR(Girl("Warrior").Owner().Position().x, Stages().GetCharacterInitPosition("Warrior").x, 0.2);

    WipeOut(Battles(), 1);
    // The chain is already won here, so the death of the player's side must not send a second end
    // request or turn the result into a defeat.
    WipeOut(Battles(), 0);
    EXPECT_EQ(Pending(), Paths{"/endBattle"});
    const Json body = Answer("/endBattle");
    EXPECT_EQ(body.At("result"), Json(1));
    EXPECT_EQ(body.At("clearedWaveNum"), Json(2));
}

TEST_F(Battle, ARefusedEndDoesNotAnnounceThePreviousRewards) {
    LogIn();
    std::vector<double> paid;
    Battles().eventEndBattle.Add([&](const auto&, int, double gold, int dia, int tickets, int points, const auto&) {
        // The parts are summed so that one number covers them all: 1000 + 200 + 30 + 4 = 1234. The
        // refused round must announce 0, not 1234 again.
        paid.push_back(gold + dia + tickets + points);
    });
    for (const char* reply :
         {R"({"addGold":1000,"rewardDia":200,"rewardItemShopTicket":30,"rewardPoint":4})", kRefusal}) {
        Challenge();
        WipeOut(Battles(), 1);
        Answer("/endBattle", reply);
        Run(1.6);
    }
    EXPECT_THAT(paid, ElementsAre(1234, 0));
}

TEST_F(Battle, AnEmptyLineUpCanStillGiveUp) {
    LogIn();
    // With nobody on the player's side, no death there can end the battle, which leaves giving up
    // as the way out.
    User::instance->myTeamAttrs[BattleMode::kPvpTeam].clear();
    Challenge();
    Click("PvpBanner/GiveUp");
    Run(0.2);
    Click("GiveUpPopups/Pvp/Frame/Buttons/Confirm");
    EXPECT_EQ(Answer("/endBattle").At("result"), Json(0));
    Run(0.2);
    EXPECT_TRUE(Battles().IsReady());
}

TEST_F(Battle, AStartThatCannotBeFoughtReturnsToTheStageLoop) {
    LogIn();
    // The first opponent is sound and the second broken, so a failure at the start shows that the
    // whole chain is checked before anyone fights.
    const auto badSecond = [](const std::string& characters, const std::string& more = "") {
        return R"({"conBattleInfos":[)" + Opponent("A") + "," + Opponent("B", characters, more) + "]}";
    };
    const std::string threeKnights = kKnight + "," + kKnight + "," + kKnight;
    // Besides the refusal these cover a missing, empty or null list, unknown ids, a null rune, six
    // characters in one team, a pet upgrade of 6 and a list of bonuses with two entries.
    const std::string replies[] = {
        kRefusal,
        "{}",
        R"({"conBattleInfos":[]})",
        R"({"conBattleInfos":[null]})",
        badSecond(R"({"uniqueId":"Nobody","runes":[]})"),
        badSecond(R"({"uniqueId":"Knight","runes":[null]})"),
        badSecond(R"({"uniqueId":"Knight","runes":[],"adventures":[{"uniqueId":"nothing"}]})"),
        badSecond(threeKnights + "," + threeKnights),
        badSecond(kKnight, R"(,"myPets":[{"uniqueId":"Nobody"}])"),
        badSecond(kKnight, R"(,"myPets":[{"uniqueId":"Fox","upgrade":6}])"),
        badSecond(kKnight, R"(,"statAllAdd":[1,2])")};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        Battles().StartConBattle();
        Answer("/startBattle", reply);
        EXPECT_THAT(Toast(), HasSubstr("배틀 시작 실패"));
        // A refusal is an ordinary answer and logs nothing, whereas a malformed reply must log an
        // error. Taking the errors also clears them for the next reply.
        EXPECT_EQ(errors.Take().empty(), reply == kRefusal);
        ASSERT_TRUE(Battles().IsReady());
        // Back in the stage loop a stage start is pending, and it is answered before the next
        // chain begins.
        Answer("/startStage");
    }
}

}  // namespace
}  // namespace lantern
