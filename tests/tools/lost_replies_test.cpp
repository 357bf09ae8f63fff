// Replies that are lost after the server acted, one for each action that changes the account, played on the real game
// and the real local server.

#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/user.h"
#include "play/agreement.h"
#include "play/playthrough.h"
#include "play/scenario.h"
#include "play/scripted_http.h"
#include "play/steps.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// A reply as the game got it, but for the server's clock, which is read anew when a reply is given again.
std::string Unclocked(const std::string& path, const std::string& body) {
    auto reply = Json::TryParse(body);
    // A body that is not a JSON object has no clock to remove, so it is compared as it stands.
    if (!reply || !reply->IsObject()) return path + " " + body;
    reply->Erase("serverTime");
    // The path goes in front so that equal bodies from two different actions do not pass for each
    // other.
    return path + " " + reply->Dump();
}

/// The back key closes what is open, and on the battlefield it asks whether to quit.
void ReturnToField(Playthrough& game) {
    // `QuitPopup` appears when nothing else is left to close. The limit of 12 presses keeps a
    // window that will not close from hanging the test.
    for (int backs = 0; backs < 12 && SearchShown({.path = "QuitPopup"}).empty(); ++backs) game.Press(Key::Escape);
    // Closes the question about quitting, which leaves the battlefield clear.
    game.Press(Key::Escape);
}

// Each case plays its steps while the reply to its request is held, drops that reply, and waits
// for the game to ask again. The second answer must equal the lost one, and the two sides must
// agree as well as they did before. One game runs through all the cases, so what a case buys,
// spends or leaves on the screen is the starting point of the next.
TEST(LostReplies, LeaveTheGameAndTheServerAgreeingWithEverythingPaidAndChargedOnce) {
    struct Case {
        const char* path;
        /// Whether the steps start on the battlefield, or go on where the one before ended.
        bool fromField;
        // Lines in the scenario language, run in order. By the end of the last one, the request
        // for `path` must have been sent and its reply held.
        std::vector<const char*> steps;
    };
    // The order matters, above all where `fromField` is false: the item that `/equipItem` puts on
    // is the one raised, taken off and sold by the next three cases, and `/evolveArtifact` needs
    // the level that `/upgradeArtifact` adds. Cases that end in a wait or a clock change rely on
    // requests that the game sends by itself when time passes. A new case should leave enough
    // tickets and currency for those after it.
    const Case cases[] = {
        // The login, and stages.
        {"/newLogin", false, {"tap ButtonStart"}},
        {"/startStage", false, {"gone CanvasTitle/Logo", "gone DarkPanel", "wait 60"}},
        {"/endStage", true, {"wait 60"}},
        // The equipment shop and the equipment, runes and talents of a girl.
        {"/buyItem",
         true,
         {"tap ItemShopFrame/Viewport/Content/Item", "tap ItemShopFrame/Viewport/Content/Item",
          "tap ItemShopFrame/Viewport/Content/Item", "tap PopupBuyItem/Buy"}},
        {"/refreshItemShop", true, {"tap ButtonRefresh", "tap PopupItemShopScroll/Refresh/Buy"}},
        {"/equipItem",
         true,
         {"tap CharactersFrame/*/Cell", "tap EquipmentTab", "tap Inventory/*/Item1", "tap Side/Equip"}},
        {"/upgradeItem", false, {"tap ButtonUpgrade"}},
        {"/unequipItem", false, {"tap Side/Unequip"}},
        {"/sellItem", false, {"tap Side/Sell"}},
        {"/inheritItem", false, {"tap Inventory/*/Item4", "tap Side/Inherit"}},
        {"/modifyItem", false, {"tap Side/Manage", "tap Refining/Button"}},
        {"/enchantItem", false, {"tap Enchanting/Button", "tap Enchanting/Button"}},
        {"/upgradeRune",
         true,
         {"tap CharactersFrame/*/Cell", "tap RuneTab", "tap Runes/Rune4", "tap Side/Upgrade",
          "tap PopupRuneUpgrade/*/Confirm"}},
        {"/polishRune", false, {"tap Side/Polish", "tap PopupRunePolish/*/Confirm"}},
        {"/selectRuneOption",
         false,
         {"back", "tap Runes/Rune4", "tap Side/Option", "tap Options/Option1", "tap Options/Option3",
          "tap PopupSelectRuneOption/*/Confirm"}},
        {"/applyTalent",
         true,
         {"tap CharactersFrame/*/Cell", "tap TalentTab", "tap Rank2/Choices/Choice3", "tap Detail/Apply"}},
        // Characters.
        {"/buyCharacter",
         true,
         {"tap CharactersFrame/*/Cell nth 2", "tap StatTab", "scroll-to \"스테이지 70\" in CharactersFrame",
          "tap \"스테이지 70\" in CharactersFrame", "tap StatView/Buy", "tap PopupBuyCharacter/*/Confirm"}},
        {"/upgradeCharacter",
         true,
         {"tap CharactersFrame/*/Cell", "tap EvolutionTab", "tap Soul/Upgrade", "tap PopupSoulUpgrade/*/Confirm"}},
        {"/getSoulStone", false, {"tap GetStone", "tap \"무료로 받기\""}},
        {"/resetCharacter",
         false,
         {"tap SkillTab", "tap EvolutionTab", "tap Potions/Reset", "tap PopupReset/*/Confirm"}},
        {"/evolveCharacter",
         false,
         {"tap Soul/Upgrade", "tap PopupSoulUpgrade/*/Confirm", "tap Evolve", "tap PopupEvolve/*/Confirm"}},
        // Pets and artifacts.
        {"/upgradePet", true, {"tap PetButton", "tap Actions/Upgrade", "tap PopupPetUpgrade/*/Confirm"}},
        {"/buyPetFragment", true, {"tap PetButton", "tap Actions/Buy", "tap Stone10"}},
        {"/lottoPet", true, {"tap PetButton", "tap Pouch/Lotto", "tap PopupPetLotto/*/Confirm"}},
        {"/changePetSelect", true, {"tap PetButton", "tap Grid/Slot4", "tap Actions/ChangeSelect", "tap Trade5"}},
        {"/createArtifact", true, {"tap ArtifactButton", "tap Workshop/Create"}},
        {"/upgradeArtifact",
         true,
         {"tap ArtifactButton", "tap \"스테이지 골드\" in ArtifactFrame", "tap ArtifactFrame/*/Upgrade"}},
        {"/evolveArtifact", false, {"see \"레벨 10/10\" in ArtifactFrame", "tap ArtifactFrame/*/Evolve"}},
        // Adventures.
        {"/startAdventure",
         true,
         {"tap CharactersFrame/*/Cell", "scroll-to CharactersFrame/*/Cell nth 1", "tap CharactersFrame/*/Cell nth 1",
          "tap AdventureTab", "tap \"훈련 시작\""}},
        {"/completeAdventure", false, {"wait 85"}},
        {"/completeAdventureNow",
         false,
         {"tap \"명상\" in AdventureView/List", "tap \"훈련 시작\"", "tap PopupAdventureConfirm/*/Confirm",
          "tap Actions/CompleteNow", "tap PopupAdventureCompleteNow/*/Confirm"}},
        {"/startUpgradeAdventure", false, {"tap Actions/Upgrade", "tap PopupAdventureUpgrade/*/Confirm"}},
        {"/upgradeAdventureNow", false, {"tap Actions/UpgradeNow", "tap PopupAdventureUpgradeNow/*/Confirm"}},
        // A bonus adventure that is still at its first level takes 20 s to raise.
        {"/completeUpgradeAdventure",
         false,
         {"scroll-to \"무기 연마\" in AdventureView/List", "tap \"무기 연마\" in AdventureView/List",
          "tap Actions/Upgrade", "tap PopupAdventureUpgrade/*/Confirm", "wait 25"}},
        // PVP and the dungeons.
        {"/getPVPDetail", true, {"tap BattlePVPButton"}},
        {"/changePVPList", false, {"tap \"목록 변경\"", "tap PopupChangeList/*/Confirm"}},
        {"/startBattle", true, {"tap BattlePVPButton", "tap Card3/Start"}},
        {"/endBattle", false, {"tap \"포기\"", "tap \"포기하기\""}},
        {"/refillBattleTicket",
         true,
         {"clock +40m", "until PopupOffLineReward/Frame", "tap \"확인\" in PopupOffLineReward", "wait 3"}},
        // Spends the ticket that came back, since a purchase fills them all.
        {"/buyBattleTicket",
         true,
         {"tap BattlePVPButton", "tap Card1/Start", "tap \"포기\"", "tap \"포기하기\"",
          "until \"패배\" in BattleResultFrame", "back", "tap BattlePVPButton", "tap Card2/Start",
          "tap PopupRefillTicket/*/Confirm"}},
        {"/endDungeon",
         true,
         {"tap DungeonButton", "tap \"던전 6\"", "tap \"입장\"", "tap \"포기\"", "tap \"포기하기\""}},
        {"/getDefenseReward",
         true,
         {"tap DungeonButton", "tap \"디펜스 시작\"", "until DungeonDefenseResultFrame/Frame 900", "tap exp/Claim"}},
        // The product shop, mail and chat.
        {"/checkRewardAd", true, {"tap ShopButton", "tap \"광고보기\""}},
        {"/buyProduct", false, {"wait 6", "tap \"보상 받기\""}},
        {"/confirmMail", true, {"tap MailButton", "tap \"받기\" in MailFrame"}},
        {"/chat", true, {"tap ChatButton", "tap ChatFrame/Input", "type \"안녕하세요\"", "tap \"보내기\""}},
        // The account.
        {"/registEmail",
         true,
         {"tap SettingButton", "tap Email/Change", "tap EmailFrame/*/Input", "type \"me@lantern.example\"",
          "tap EmailFrame/*/Confirm"}},
        {"/getAuthKey", true, {"tap SettingButton", "tap Account/GetKey", "tap \"새 KEY 받기\""}},
        {"/changeNick",
         true,
         {"tap SettingButton", "tap Nickname/Change", "tap ChangeNicknameFrame/*/Input", "type \"소녀\"",
          "tap ChangeNicknameFrame/*/Confirm"}},
        {"/setTeam",
         true,
         {"tap FormationButton", "tap Roster/*/Card nth 2", "tap Roster/*/Card nth 6", "tap \"결정\""}},
        // What the game's clock sends.
        {"/getOffLineReward", true, {"clock +190m", "wait 3"}},
        {"/checkAttendance", true, {"clock 00:00:05", "wait 15"}},
        // Once the PVP day turned, and a minute after the last settling, as the game asks at most once a minute.
        {"/calcPVPResult", true, {"wait 50", "clock 22:59:50", "until PopupOffLineReward/Frame", "back", "wait 20"}},
    };

    // A five-star pet with spare fragments to trade, and the stage gold artifact a level short of its grade's top.
    const Json fiveStarPet = Json::Parse(R"([{"uniqueId": "Fox", "upgrade": 1, "fragmentCount": 60},
        {"uniqueId": "Owl", "upgrade": 1, "fragmentCount": 60}, {"uniqueId": "Cat", "upgrade": 1, "fragmentCount": 60},
        {"uniqueId": "Turtle", "upgrade": 5, "fragmentCount": 60}])");
    // `GoldenWick` is at level 9, so the single upgrade in `/upgradeArtifact` brings it to the
    // 10/10 that `/evolveArtifact` looks for before it taps.
    const Json nearlyTopArtifact = Json::Parse(R"({"GoldenWick": {"uniqueId": "GoldenWick", "level": 9, "grade": 1},
        "OldJournal": {"uniqueId": "OldJournal", "level": 2, "grade": 1},
        "SmithTongs": {"uniqueId": "SmithTongs", "level": 2, "grade": 1},
        "CourierBag": {"uniqueId": "CourierBag", "level": 2, "grade": 1}})");
    Playthrough game({.account = "advanced"});
    // Edited before the first case logs in, so the game loads these values with the account.
    // Currencies are plentiful, so that no purchase fails for want of them. There is a single
    // battle ticket: `/startBattle` spends it, the clock brings one back for
    // `/refillBattleTicket`, and `/buyBattleTicket` spends that one to be offered a purchase.
    game.Server().EditAccount(game.UserId(), Json::Object({{"dia", 1'000'000},
                                                           {"stone", 100'000},
                                                           {"highStone", 100'000},
                                                           {"itemShopTicket", 1000},
                                                           {"resetTicket", 100},
                                                           {"petLottoTicket", 100},
                                                           {"artifactFragment", 1e9},
                                                           {"runeCoin", 1e9},
                                                           {"dungeonTicket", 10},
                                                           {"battleTicket", 1},
                                                           {"defenseTicket", 2},
                                                           {"myPets", fiveStarPet},
                                                           {"artifacts", nearlyTopArtifact}}));
    lantern::Run run{.game = game};
    // Runs one step from its text, in the same way as a line of a scenario. An `Error` from a step
    // is caught in the loop below.
    const auto play = [&](const char* text) {
        const ScenarioLine line = ReadStep(text);
        StepWords words(line);
        ParseStep(line.step, words)(run);
    };

    // A reference, so that the counts taken later see the requests sent in the meantime.
    const auto& sent = game.Http().sent;
    std::vector<std::string> delivered;
    // Notes each reply as it is about to reach the game. The server's clock is taken out here,
    // because the repeated reply carries a later time than the lost one.
    game.Http().beforeReplying = [&](const std::string& path, const HttpResponse& response) {
        delivered.push_back(Unclocked(path, response.body));
    };
    // Collects contained errors for the whole run; each case takes them at its end, so they are
    // reported under the path that caused them.
    ContainedErrors errors;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        if (each.fromField) ReturnToField(game);
        // Counts from the start of the run, and a path may have been sent during earlier cases, so
        // the difference from `before` is what this case sent.
        const auto times = [&] { return std::ranges::count(sent, each.path, &ScriptedHttp::Sent::path); };
        const auto before = times();
        // After a failure the later cases are judged by what they change.
        const auto disagreements = User::instance->loaded ? DifferencesFromServer(game) : std::vector<std::string>();
        // Held before the first step, since the request may go out during any of them and not just
        // the last.
        game.Http().Hold(each.path);
        // A step that fails is recorded and the run goes on, so one broken case does not hide the
        // results of the others.
        try {
            for (const char* step : each.steps) play(step);
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
        // With no reply held there is nothing to lose, so the rest of the case would prove
        // nothing. The hold is released first, so that it does not catch a request in a later
        // case.
        if (!game.Http().IsHoldingAReply()) {
            ADD_FAILURE() << "it was not sent";
            game.Http().Release();
            continue;
        }
        // Cleared before the drop, so that the list holds just what arrives after the loss. An
        // earlier reply to the same path could otherwise pass for the repeated one.
        delivered.clear();
        game.Http().Drop();
        // An empty queue means that the repeated request has been answered. `loaded` is asked for
        // as well because in the login case the profile is still to come.
        EXPECT_TRUE(
            game.WaitUntil(5, [] { return HttpNetworkManager::instance->reqQueue.empty() && User::instance->loaded; }));
        // One request whose reply was lost and at least one repeat. More are allowed, as the game
        // may send the same path again for its own reasons.
        EXPECT_GE(times() - before, 2);
        // The server acted once: the game got the very reply that was lost.
        const auto& lost = game.Http().lost;
        // `lost` keeps the replies dropped in earlier cases too, so the search runs from the back
        // to find the latest for this path.
        const auto reply = std::ranges::find(lost.rbegin(), lost.rend(), each.path, &ScriptedHttp::Sent::path);
        // Ends the whole test and not just this case, because the iterator is dereferenced on the
        // next line.
        ASSERT_NE(reply, lost.rend());
        // Had the server carried out the action twice, the totals would differ: a second charge
        // for `/buyItem`, for example, would leave less currency in the reply than the lost one
        // showed.
        EXPECT_THAT(delivered, Contains(Unclocked(reply->path, reply->body)));
        // Compared with the state before the case and not with an empty list, so that a difference
        // left by an earlier failure is not reported again. For the login nothing was loaded
        // before, so here the list must be empty.
        EXPECT_EQ(DifferencesFromServer(game), disagreements);
        EXPECT_THAT(errors.Take(), IsEmpty());
    }
}

}  // namespace
}  // namespace lantern
