/*
 * Plays the PvP screens from the lobby through a battle to its result, with server replies
 * composed by the small string helpers at the top. OpenLobby, Challenge and Finish are the three
 * steps of a single battle and depend on that order, since each answers a request that the step
 * has just caused. Team 0 is the player's and team 1 the opponent's, so Finish(1) is a victory and
 * Finish(0) a defeat. Chains of battles, refused lists and the ranking and history lists are
 * driven by hand from the same lobby.
 */
#include "engine/core/record_json.h"
#include "engine/ui/button.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/battle_user_info.h"
#include "game/combat/battlefield.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/foundation/screens/sliced_progress_bar.h"
#include "game/modes/modes_fixture.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kLobby = "BattlePVPFrame/Frame/";
const std::string kResult = "BattleResultFrame/Frame/";

// Doubled braces are how fmt writes a literal brace.
std::string GirlRecord(const std::string& id) {
    return fmt::format(R"({{"uniqueId":"{}","level":3,"grade":6,"runes":[]}})", id);
}

// The text in `more` is pasted right behind the team's closing bracket, so it has to begin with a
// comma.
std::string Opponent(const std::string& name, const std::string& girls = GirlRecord("Knight"),
                     const std::string& more = "") {
    return fmt::format(R"({{"userIdx":7,"rank":1234,"userNickName":"{}","teamCharacters":[{}]{}}})", name, girls, more);
}

// The two ways of having no opponent are both covered: a null second card and a third one whose
// userIdx is 0.
std::string Cards(const std::string& first, const std::string& second = "null") {
    return fmt::format(R"({{"pvpUser1":{},"pvpUser2":{},"pvpUser3":{{"userIdx":0}},"myRank":9,"myPvpPoint":1500}})",
                       first, second);
}

class PvpScreens : public ModesTest {
protected:
    // The default name looks like markup, so a screen that failed to escape it would lose the tags
    // and fail the text checks.
    void OpenLobby(const std::string& reply = Cards(Opponent("<color=red>A</color>"))) {
        Click("BattlePVPButton");
        Answer("/getPVPDetail", reply);
    }
    void Challenge() {
        Click(kLobby + "Cards/Card1/Start");
        Answer("/startBattle");
    }
    // Answer throws if the wipe-out has not led to an /endBattle request, so this also proves that
    // the battle ended at once.
    void Finish(int loser, const std::string& reply = "{}") {
        WipeOut(Battles(), loser);
        Answer("/endBattle", reply);
        Run(1.8);
    }
    static std::vector<float> Bars() {
        std::vector<float> fills;
        for (const auto& bar : Ui("BattleResultFrame").GetComponentsInChildren<SlicedProgressBar>())
            fills.push_back(bar->fillAmount);
        return fills;
    }
};

// The account starts just short of what it needs: stage 11 where 12 is asked for, no dungeon
// cleared, nine gems and no ticket. The test then lifts one hurdle at a time and expects the next
// one to answer.
TEST_F(PvpScreens, EachGateAndPriceHoldsUpToItsLastUnit) {
    LogIn(R"({"clearedStageNum":11,"currentStageNum":11,"clearedDungeonNum":0,"dia":9,"battleTicket":0,
              "refillBattleTime":"2026-03-11T12:00:00+09:00"})");
    Click("BattlePVPButton");
    EXPECT_THAT(Toast(), StartsWith("스테이지 12에서"));
    Info().clearedStageNum = 12;
    OpenLobby();

    Click(kLobby + "Continuous");
    EXPECT_THAT(Toast(), StartsWith("던전에서"));
    Info().clearedDungeonNum = 1;
    Click(kLobby + "Continuous");
    EXPECT_THAT(Toast(), StartsWith("오늘은 더 이상"));
    Click(kLobby + "Change");
    EXPECT_EQ(Toast(), "보석이 부족합니다.");
    EXPECT_FALSE(Shows("BattlePVPFrame/PopupChangeList"));

    // With 99 gems the confirmation closes the popup and sends nothing, which the Pending check at
    // the top of the second pass proves. With 100 the popup stays while the purchase is on its
    // way.
    for (const int gems : {99, 100}) {
        EXPECT_EQ(Pending(), Paths{});
        Info().dia = gems;
        Click(kLobby + "Cards/Card1/Start");
        Run(0.2);
        Click("BattlePVPFrame/PopupRefillTicket/Frame/Buttons/Confirm");
        EXPECT_EQ(Shows("BattlePVPFrame/PopupRefillTicket"), gems == 100);
    }
    Answer("/buyBattleTicket", R"({"battleTicket":2})");
    User::instance->PurchaseProduct("sale_pvp_5000");
    EXPECT_EQ(Texts(kLobby + "Cards/Card1/Start/Price"), "(2/10)");
}

TEST_F(PvpScreens, ACardShowsThePowerThatIsFoughtAndLeavesTheStageAlone) {
    LogIn();
    // A pet with this bonus raises a stat of the whole account, so adding it twice, once for the
    // card and once for the fight, would change the number.
    const auto pet = std::ranges::find_if(PetCsvData::dict, [](const auto& row) {
        return std::ranges::count(row.second.types, AdventureCsvData::UpgradeType::statAllAdd) > 0;
    });
    const std::string pets = R"(,"myPets":[{"upgrade":5,"uniqueId":")" + pet->first + "\"}]";
    // Working out a card's power may need fighters of its own. These three snapshots show that
    // none of them stay in the scene or touch the running stage.
    const auto stats = Girl("Warrior").stats;
    const auto counts = Stages().currentTeamMemberCount;
    const auto fighters = Scene::Current().FindComponents<AttributeContainer>().size();
    // Every girl, because some of their passive skills reach their whole team.
    for (const auto& [id, row] : CharacterCsvData::dict) {
        if (row.isMonster) continue;
        OpenLobby(Cards(Opponent("A", GirlRecord(id), pets)));
        // The lobby's button toggles. OpenLobby opened the frame, this click closes it, and the
        // next pass can open it again and ask for a new list.
        Click("BattlePVPButton");
        EXPECT_TRUE(Girl("Warrior").stats == stats) << id;
    }
    EXPECT_EQ(Stages().currentTeamMemberCount, counts);
    EXPECT_EQ(Scene::Current().FindComponents<AttributeContainer>().size(), fighters);

    OpenLobby(Cards(Opponent("A", GirlRecord("Knight"), pets)));
    // The label is read before the challenge and then compared with the power of the opponent who
    // really stands in the battle.
    const std::string shown = Texts(kLobby + "Cards/Card1/Power");
    Challenge();
    EXPECT_EQ(shown, NumberHelper::GetNumString(Battles().battleCharacters[1].at(0)->GetPower()));
    // The expected bonus is worked out from a fresh record with the pets added exactly once.
    BattleUserInfo once = FromJson<BattleUserInfo>(Json::Parse(Opponent("A", "", pets)));
    AddPetFlatBonuses(once.myPets, once.statAllAdd);
    EXPECT_EQ(Battles().currentBattleUserInfo->statAllAdd, once.statAllAdd);
}

TEST_F(PvpScreens, ABadOrRefusedListLeavesEveryCardAsItWas) {
    LogIn();
    OpenLobby();
    // The second reply has a good first card and an unknown girl in the second. If cards were
    // filled one by one, B would already have replaced A when the reading failed.
    for (const std::string& reply :
         {std::string(kRefusal), Cards(Opponent("B"), Opponent("C", GirlRecord("Nobody")))}) {
        Click("BattlePVPButton");
        OpenLobby(reply);
        EXPECT_THAT(Toast(), StartsWith("PVP 유저 목록 가져오기 실패"));
        // A refusal is an ordinary answer and records no error, while the unreadable list does.
        // Take also empties the record, which TearDown expects.
        EXPECT_EQ(errors.Take().empty(), reply == kRefusal);
        EXPECT_THAT(Texts(kLobby + "Cards"), StartsWith("<color=red>A</color>|1,234|"));
        EXPECT_FALSE(Shows(kLobby + "Cards/Card2") || Shows(kLobby + "Cards/Card3"));
        EXPECT_TRUE(Ui(kLobby + "Change").GetComponent<Button>()->interactable);
    }
}

TEST_F(PvpScreens, ALateListDoesNotChangeWhoIsFought) {
    LogIn();
    OpenLobby();
    // Two clicks close and reopen the lobby, which asks for a second list while the old cards
    // still show. The challenge to A waits behind that request, so B's list arrives between the
    // click and the battle.
    Click("BattlePVPButton");
    Click("BattlePVPButton");
    Click(kLobby + "Cards/Card1/Start");
    Answer("/getPVPDetail", Cards(Opponent("B", GirlRecord("Mage") + "," + GirlRecord("Witch"))));
    Answer("/startBattle");
    Finish(1);
    // The result has to name A with her single girl. B's pair would give four bars instead of
    // three.
    EXPECT_EQ(Texts(kResult + "Enemy"), "<color=red>A</color>|피해량|Lv3|0");
    // Nobody has dealt any damage.
    EXPECT_THAT(Bars(), ElementsAre(0, 0, 0));
}

TEST_F(PvpScreens, TheResultScalesItsBarsAndRestartsTheStagesOnce) {
    LogIn();
    OpenLobby();
    Challenge();
    // Damage is announced by hand because the fixture's blows do none. The largest amount sets the
    // scale: 10 of 40 gives 0.25, 40 of 40 gives 1, and the Warrior without any gets 0.
    Battlefield::Current().eventDamageDealt.Raise(Girl("Archer"), 10);
    Battlefield::Current().eventDamageDealt.Raise(*Battles().battleCharacters[1].at(0), 40);
    // The reply leaves out the middle reward, which is shown as +0.
    Finish(1, R"({"rewardPoint":1200,"rewardItemShopTicket":2})");
    EXPECT_THAT(Bars(), ElementsAre(0, 0.25F, 1));
    EXPECT_EQ(Texts(kResult + "Rewards"), "+1,200|+0|+2");
    // Together with the wait in Finish this is about 6.3 seconds, still too early for the restart,
    // which comes within the next 0.4. Closing the frame after that must not start the stage a
    // second time.
    Run(4.5);
    EXPECT_EQ(Pending(), Paths{});
    Run(0.4);
    Answer("/startStage");
    Click(kResult + "Close");
    Run(0.3);
    EXPECT_EQ(Pending(), Paths{});

    OpenLobby();
    Challenge();
    Finish(0, R"({"rewardPoint":-7})");
    EXPECT_EQ(Texts(kResult + "Rewards"), "-7");
    // This time the frame is closed first, which starts the stage at once. The six seconds outlast
    // the automatic restart and show that it was called off.
    Click(kResult + "Close");
    Answer("/startStage");
    Run(6);
    EXPECT_EQ(Pending(), Paths{});
}

TEST_F(PvpScreens, AStagesVictoryPanelDoesNotStayOverTheBattle) {
    LogIn();
    OpenLobby();
    // The stage goes on behind the open lobby, so it can be won there and put up its panel just
    // before the challenge.
    WipeOut(Stages(), 1);
    Answer("/endStage", R"({"addValues":{"gold":1,"ingot":1},"clearedStageNum":50})");
    ASSERT_TRUE(Shows("StageResults/Victory"));
    Challenge();
    EXPECT_FALSE(Shows("StageResults/Victory"));
}

TEST_F(PvpScreens, AChainsResultCountsTheBeatenAndHidesNoGold) {
    LogIn(R"({"conPvpCount":1})");
    OpenLobby();
    Click(kLobby + "Continuous");
    Answer("/startBattle", fmt::format(R"({{"conBattleInfos":[{0},{0},{0}]}})", Opponent("A")));
    // The first opponent falls, then the player's own team, so one of three is beaten. The chain
    // has its own result frame, and the single battle's must stay hidden.
    WipeOut(Battles(), 1);
    Finish(0);
    EXPECT_THAT(Texts("ConBattleResultFrame"), HasSubstr("결과 (1/3)|나|"));
    EXPECT_FALSE(Shows("BattleResultFrame"));
}

// Giving up in the second fight, or on the walk home before it, counts the one opponent beaten.
TEST_F(PvpScreens, AChainGivenUpInItsSecondFightCountsTheOneBeaten) {
    // Two chains are allowed because the loop plays one in each pass.
    LogIn(R"({"conPvpCount":2})");
    using enum BattleSystem::BattleState;
    for (const auto when : {Going, Gather}) {
        OpenLobby();
        Click(kLobby + "Continuous");
        Answer("/startBattle", fmt::format(R"({{"conBattleInfos":[{0},{0},{0}]}})", Opponent("A")));
        WipeOut(Battles(), 1);
        // Right after the victory the state is Gather. Two seconds later the second fight is under
        // way, and only then does the banner's button open the popup.
        if (when == Going) {
            Run(2);
            EXPECT_EQ(Texts("PvpBanner/Time/Wave"), "2/3");
            Click("PvpBanner/GiveUp");
            Run(0.2);
        }
        ASSERT_EQ(Battles().battleState, when);
        // The popup's confirmation, which takes no time to come.
        Battles().popupConPVPGiveUp->eventOnConfirm.Raise();
        // The count sent is of fights won. Sending the current wave would give 2 in the Going
        // pass.
        EXPECT_EQ(Answer("/endBattle").Find("clearedWaveNum")->AsInt(), 1);
        Run(1.8);
        EXPECT_THAT(Texts("ConBattleResultFrame"), HasSubstr("결과 (1/3)|나|"));
        Click("ConBattleResultFrame/Frame/Close");
        Answer("/startStage");
        Run(6);
    }
}

TEST_F(PvpScreens, TheListsShowTheServersRowsLiterally) {
    LogIn();
    OpenLobby();
    Click(kLobby + "Ranking");
    Answer("/pvpRanking", R"({"rankings":[{"rank":2,"userNickName":"<color=red>A</color>","pvpPoint":1500,
                                           "clearedStageNum":40,"victory":12,"defeat":3}]})");
    EXPECT_EQ(Texts("PVPRankingFrame/Frame/First/List"), "2|<color=red>A</color>|1,500|40|12승3패");
    Click("PVPRankingFrame/Frame/Close");
    Click(kLobby + "History");
    // The second row leaves out most fields, which shows the defaults: no result reads as a defeat
    // and the numbers as 0. The first has no type and reads as an attack.
    Answer("/pvpHistory", R"({"histories":[{"rank":4,"result":1,"pvpPoint":30,"userNickName":"A","otherPvpPoint":20},
                                           {"type":2,"userNickName":"<color=red>B</color>"}]})");
    EXPECT_EQ(Texts("PVPHistoryFrame/Frame/First/List"), "승리|공격|A|20|30|4|패배|방어|<color=red>B</color>|0|0|0");

    // A day without battles says so, once the server has answered.
    Click("PVPHistoryFrame/Frame/Tabs/TabSecond");
    EXPECT_EQ(Texts("PVPHistoryFrame/Frame/Second/List"), "");
    Answer("/pvpHistory", R"({"histories":[]})");
    EXPECT_EQ(Texts("PVPHistoryFrame/Frame/Second/List"), "어제는 전투 기록이 없습니다.");
}

}  // namespace
}  // namespace lantern
