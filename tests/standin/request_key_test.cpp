// A reply that is lost after the server acted makes the client send the same request again, under the same key.

#include <future>
#include <thread>

#include "game/character/rules/artifact_rules.h"
#include "game/profile/rules/calendar.h"
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

constexpr std::string_view kKey = R"("0f1e2d3c4b5a69788796a5b4c3d2e1f0-7")";

Json Body(std::initializer_list<Json::Member> members = {}) {
    return Json::Object(members);
}

class RequestKeys : public ServerTest {
protected:
    // `character` is a position in the player's character list, or -1 where the request is about
    // the inventory: Of(-1, "idx", 0) sent to /sellItem takes one item out of it.
    static Json Of(int character, const char* key, int position) {
        return Body({{"myCharacterIdx", character}, {key, position}});
    }
    // Reads the account anew from the store and gives it as text, so two calls can be compared to
    // see whether anything changed between them.
    std::string Account() { return Stored()->Save().Dump(); }
    /// Rich enough that no price stands in the way.
    void Enrich() {
        Edit([](UserInfo& info) {
            for (double* amount : {&info.gold, &info.ingot, &info.artifactFragment, &info.runeCoin}) *amount = 1e200;
            for (int* count : {&info.dia, &info.stone, &info.highStone, &info.itemShopTicket, &info.resetTicket,
                               &info.petLottoTicket, &info.petSelectTicket})
                *count = 1'000'000;
        });
    }
    /// The first girl is level 6 and wears a helmet; the inventory holds helmets of levels 4 and 6.
    void Helmets() {
        // Replacing the whole inventory fixes the positions that the request bodies name, whatever
        // the preset held: 0 is the helmet of level 4 and 1 that of level 6.
        Edit([](UserInfo& info) {
            const auto helmet = [](int level) {
                auto item = MakeShared<ItemInfo>();
                item->level = level;
                item->grade = 1;
                return item;
            };
            info.myCharacters[0]->level = 6;
            info.myCharacters[0]->equippedItems[0] = helmet(5);
            info.items = {helmet(4), helmet(6)};
        });
    }
    /// The first girl has an adventure of gold, ready to start.
    void Adventure() {
        Edit([](UserInfo& info) {
            // The list is replaced, so this adventure stands at position 0, which is the
            // adventureIdx that the requests send.
            info.myCharacters[0]->adventures = {MakeShared<AdventureInfo>(
                AdventureInfo{.state = AdventureState::Ready, .uniqueId = "earning", .level = 1})};
        });
    }
    // Gives the position of the first item whose grade field is 3 or more. With none it gives the
    // size of the inventory, which is no item's position, so the preset in use has to hold such an
    // item.
    int GradeFourItem() {
        const auto account = Stored();
        const auto& items = account->userInfo.items;
        return static_cast<int>(std::ranges::find_if(items, [](const auto& item) { return item->grade >= 3; }) -
                                items.begin());
    }
};

// Takes each row of one table through the same steps: a new account, its preparation, a request
// with the key, two seconds, and the same request again. The second reply must equal the first,
// and the stored account must stay as the first request left it. A row needs a preparation under
// which its action succeeds.
TEST_F(RequestKeys, ALostReplyOfEveryActionIsAnsweredAgainWithoutActingTwice) {
    // `prepare` runs after Join, and `body` after `prepare`. The body is a function because some
    // bodies are read from the account as it then stands, such as the id of a mail or the position
    // of an item.
    struct Case {
        const char* path;
        const char* preset;
        std::function<void()> prepare;
        std::function<Json()> body;
    };
    const auto none = [] {};
    const auto empty = [] { return Body(); };
    const auto stage = [this] { return Body({{"currentStageNum", 61}, {"result", 1}}); };
    const auto adventure = [this] { return Of(0, "adventureIdx", 0); };
    // The rows share one server and one clock, so time adds up from row to row. When the sixth row
    // builds its body, 184,010 s have passed since noon of 2026-03-11 and it is 15:06:50 two days
    // later. Rows that need a date take it from `now`.
    const Case cases[] = {
        // Logging in, and the clock's own actions.
        {"/newLogin", "new", none,
         [this] {
             return Body({{"userId", userId}, {"loginKey", loginKey}});
         }},
        // A first start, which makes the account: a second would leave the game with another.
        {"/newLogin", "new", none,
         [] {
             // Account() goes on reading the account that Join made, as Post leaves `userId`
             // alone. A second new account would show in the reply, whose userInfo carries its id,
             // and not in the stored account.
             return Body({{"userId", ""}});
         }},
        {"/getOffLineReward", "stage20", [this] { Pass(7200), Login(); },
         [] {
             return Body({{"elapsedTime", 7200}});
         }},
        {"/checkAttendance", "new", [this] { Pass(86400); }, empty},
        {"/refillBattleTicket", "stage20",
         [this] {
             Edit([](UserInfo& info) { info.battleTicket = 0; });
             Pass(4000);
         },
         [] {
             return Body({{"completeCount", 2}});
         }},
        {"/calcPVPResult", "stage20", [this] { Edit([](UserInfo& info) { info.pvpPoint = 1500; }), Pass(86400); },
         [this] {
             // Worked out after the day has passed, so this names the new day and not the one on
             // which pvpPoint was set.
             return Body({{"pvpNum", PvpDayKey(now)}});
         }},
        // Stages and dungeons.
        {"/startStage", "advanced", none, stage},
        {"/endStage", "advanced", [&] { Accepted("/startStage", stage()); }, stage},
        {"/endDungeon", "advanced", none,
         [] {
             return Body({{"currentDungeonNum", 6}, {"result", 1}});
         }},
        {"/getDefenseReward", "advanced", none,
         [] {
             return Body({{"rewardIdx", 4}, {"wave", 2}});
         }},
        // PVP.
        {"/getPVPDetail", "advanced", none, empty},
        {"/changePVPList", "advanced", [this] { Accepted("/getPVPDetail"); }, empty},
        {"/buyBattleTicket", "advanced", [this] { Edit([](UserInfo& info) { info.battleTicket = 0; }); }, empty},
        {"/startBattle", "advanced", [this] { Accepted("/getPVPDetail"); },
         [] {
             return Body({{"idx", 0}});
         }},
        {"/endBattle", "advanced",
         [this] {
             Accepted("/getPVPDetail");
             Accepted("/startBattle", Body({{"idx", 0}}));
         },
         [] {
             return Body({{"result", 1}});
         }},
        // Items and runes.
        {"/equipItem", "new", [this] { Helmets(); }, [this] { return Of(0, "invenIdx", 0); }},
        {"/unequipItem", "new", [this] { Helmets(); }, [this] { return Of(0, "equipIdx", 0); }},
        {"/upgradeItem", "new", [this] { Helmets(), Enrich(); }, [this] { return Of(-1, "idx", 1); }},
        {"/sellItem", "new", [this] { Helmets(); }, [this] { return Of(-1, "idx", 0); }},
        {"/inheritItem", "new", [this] { Helmets(), Enrich(); }, [this] { return Of(0, "idx", 1); }},
        {"/modifyItem", "advanced", [this] { Enrich(); }, [this] { return Of(-1, "idx", GradeFourItem()); }},
        {"/enchantItem", "advanced", [this] { Enrich(); }, [this] { return Of(-1, "idx", GradeFourItem()); }},
        {"/buyItem", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"idx", 0}});
         }},
        {"/refreshItemShop", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"price", 1}});
         }},
        {"/upgradeRune", "advanced", [this] { Enrich(); }, [this] { return Of(0, "idx", 0); }},
        {"/polishRune", "advanced", [this] { Enrich(), Accepted("/upgradeRune", Of(0, "idx", 0)); },
         [this] { return Of(0, "idx", 0); }},
        {"/selectRuneOption", "advanced", [this] { Enrich(), Accepted("/upgradeRune", Of(0, "idx", 0)); },
         [this] { return Of(0, "idx", 0).Set("attributeIdx", 6); }},
        {"/applyTalent", "advanced", none,
         [] {
             return Body({{"myCharacterIdx", 0}, {"rankIdx", 0}, {"talentIdx", 2}});
         }},
        // Adventures.
        {"/startAdventure", "advanced", [this] { Adventure(); }, adventure},
        {"/completeAdventure", "advanced", [&] { Adventure(), Accepted("/startAdventure", adventure()), Pass(86400); },
         [&] { return adventure().Set("completeCount", 3); }},
        {"/completeAdventureNow", "advanced", [&] { Adventure(), Enrich(), Accepted("/startAdventure", adventure()); },
         adventure},
        {"/startUpgradeAdventure", "advanced", [this] { Adventure(), Enrich(); }, adventure},
        {"/completeUpgradeAdventure", "advanced",
         [&] { Adventure(), Enrich(), Accepted("/startUpgradeAdventure", adventure()), Pass(30 * 86400); }, adventure},
        {"/upgradeAdventureNow", "advanced",
         [&] { Adventure(), Enrich(), Accepted("/startUpgradeAdventure", adventure()); }, adventure},
        // Artifacts.
        {"/createArtifact", "advanced", [this] { Enrich(); }, empty},
        {"/upgradeArtifact", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"uniqueId", "GoldenWick"}});
         }},
        {"/evolveArtifact", "advanced",
         [this] {
             Enrich();
             Edit([](UserInfo& info) {
                 auto& wick = *info.artifacts.At("GoldenWick");
                 wick.level = ArtifactMaxLevel(wick.grade);
             });
         },
         [] {
             return Body({{"uniqueId", "GoldenWick"}});
         }},
        // The product shop.
        {"/buyProduct", "new", none,
         [] {
             // A receipt counts once: in a request of its own, the same one is refused as
             // alreadyUsed. Under the same key the client must get the first success again, or it
             // would take a paid purchase for a failed one.
             return Body({{"productId", "dia_500"}, {"rawreceipt", "paid"}});
         }},
        {"/checkRewardAd", "new", none, empty},
        // Mail and chat.
        {"/confirmMail", "stage20", none,
         [this] {
             return Body({{"mailIdx", Accepted("/getMailBox").At("mails").Items().back().At("mailIdx")}});
         }},
        {"/chat", "advanced", none,
         [] {
             return Body({{"message", "안녕하세요"}});
         }},
        // The account.
        {"/registEmail", "new", none,
         [] {
             return Body({{"mailAddress", "player@example.com"}});
         }},
        {"/getAuthKey", "new", none, empty},
        {"/changeNick", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"newNickName", "별빛"}});
         }},
        // Characters.
        {"/buyCharacter", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"uniqueId", "FrostMage"}});
         }},
        {"/upgradeCharacter", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"myCharacterIdx", 0}});
         }},
        {"/evolveCharacter", "advanced",
         [this] {
             Enrich();
             for (int upgrade = 0; upgrade < 5; ++upgrade) Accepted("/upgradeCharacter", Body({{"myCharacterIdx", 0}}));
         },
         [] {
             return Body({{"myCharacterIdx", 0}});
         }},
        {"/resetCharacter", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"myCharacterIdx", 9}});
         }},
        {"/getSoulStone", "advanced", none, empty},
        {"/setTeam", "advanced", none,
         [this] {
             Json body = Body({{"teamType", 3}});
             const auto account = Stored();
             const auto& girls = account->userInfo.myCharacters;
             // The team is sent by each character's own characterIdx, not by position. Slot 1 gets
             // the girl at position 9, slots 2 to 4 those at positions 1 to 3, and slot 5 the one
             // at position 5.
             for (int slot = 1; const int position : {9, 1, 2, 3, 5})
                 body.Set(fmt::format("characterIdx{}", slot++), girls.at(position)->characterIdx);
             return body;
         }},
        // Pets.
        {"/buyPetFragment", "advanced", [this] { Enrich(); },
         [] {
             return Body({{"uniqueId", "Dragon"}, {"count", 10}, {"type", 0}});
         }},
        {"/lottoPet", "advanced", [this] { Enrich(); }, empty},
        {"/upgradePet", "advanced", [this] { Edit([](UserInfo& info) { info.myPets[0]->fragmentCount = 1000; }); },
         [this] {
             return Body({{"uniqueId", Stored()->userInfo.myPets[0]->uniqueId}});
         }},
        {"/changePetSelect", "advanced",
         [this] {
             Enrich();
             Edit([](UserInfo& info) { info.myPets[0]->upgrade = 5; });
         },
         [this] {
             return Body({{"uniqueId", Stored()->userInfo.myPets[0]->uniqueId}, {"count", 1}});
         }},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        // Sets a new userId and envelope. The same key can serve each row because keys of
        // different players never meet.
        Join(each.preset);
        each.prepare();
        // Built once and sent twice. Building it again after the action could give another mail or
        // item position, and a key that comes with another request is refused.
        const Json body = each.body();
        const Json first = Post(each.path, body, kKey);
        // Two equal refusals would say nothing about acting twice, so a refused first request
        // fails its row, and the loop goes on with the next.
        if (!first.At("success").AsBool()) {
            ADD_FAILURE() << "refused: " << first.Dump();
            continue;
        }
        const std::string acted = Account();
        // The client waits 2 s before it sends the request again.
        Pass(2);
        Json again = Post(each.path, body, kKey);
        // Only the server's clock is read anew, as the client sets its own by it.
        if (const Json* time = first.Find("serverTime")) {
            // This holds while both requests fall on the same day. The login test further down
            // covers a midnight between them.
            EXPECT_EQ(again.At("serverTime").Dump(), ToWire(now).Dump());
            again.Set("serverTime", *time);
        }
        EXPECT_EQ(again.Dump(), first.Dump());
        EXPECT_EQ(Account(), acted);
    }
}

// Follows one sale through checks that build on each other, and counts the inventory to see how
// often it was carried out. The order matters: the checks up to the restart need the answer to be
// kept still, and the sale without a key after them drops it.
TEST_F(RequestKeys, AKeyAnswersOnlyItsOwnRequestOfItsOwnPlayer) {
    const Json sale = Of(-1, "idx", 0);
    const auto items = [this] { return Stored()->userInfo.items.size(); };
    Join("advanced");
    const std::size_t owned = items();
    const Json first = Post("/sellItem", sale, kKey);
    ASSERT_TRUE(first.At("success").AsBool());
    const std::string sold = Account();

    // The first pair changes only the body and the second only the path, so the key proves to be
    // bound to both.
    for (const auto& [path, body] : {std::pair("/sellItem", Of(-1, "idx", 1)), std::pair("/upgradeItem", sale)})
        EXPECT_EQ(Post(path, body, kKey).At("failReason"), Json("이미 다른 요청에 쓰인 요청 키입니다.")) << path;
    // A planned refusal meets a request that is sent again too, and the answer is still there after it.
    server.RefuseNext("/sellItem", "waitForServerUpdate", 1);
    EXPECT_EQ(Post("/sellItem", sale, kKey).At("failReason"), Json("waitForServerUpdate"));
    // So it is after a restart.
    GameServer restarted(folder.Path());
    restarted.SetClock(now);
    Json sent = sale;
    // Post sends to `server`, so the envelope is added by hand here, to give the restarted server
    // the same fields as the first request had.
    for (const auto& [key, value] : envelope.Members()) sent.Set(key, value);
    EXPECT_EQ(restarted.Handle("/sellItem", sent.Dump(), kKey).Dump(), first.Dump());
    EXPECT_EQ(Account(), sold);
    EXPECT_EQ(items(), owned - 1);

    // Only the last answer is kept, so one without a key makes the old key new again.
    for (const std::string_view key : {std::string_view(), kKey, std::string_view(R"("another")")}) {
        // Each of the three sells an item. The one without a key replaces the kept answer, kKey
        // then counts as new, and the last key was not used before. That takes the inventory from
        // owned - 1 to owned - 4.
        EXPECT_TRUE(Post("/sellItem", sale, key).At("success").AsBool()) << key;
    }
    EXPECT_EQ(items(), owned - 4);
    for (const std::string& key : {std::string(R"("")"), std::string(256, 'k'), std::string("a\nb")})
        EXPECT_EQ(Post("/sellItem", sale, key).At("failReason"), Json("잘못된 요청입니다.")) << key;

    // Another player's key never meets this one.
    Join("advanced");
    EXPECT_TRUE(Post("/sellItem", sale, kKey).At("success").AsBool());
    // `owned` was counted on the first account. It serves here because the same preset gives the
    // same number of items.
    EXPECT_EQ(items(), owned - 1);
}

TEST_F(RequestKeys, ALoginAnsweredAgainTellsTheTimeAsItStandsUnlessTheDayTurnedSince) {
    // Seconds before midnight of the first login, which is sent again 2 s later.
    for (const auto& [beforeMidnight, readAnew] : {std::pair(60, true), std::pair(1, false)}) {
        SCOPED_TRACE(beforeMidnight);
        Join();
        // Moves the clock to the given number of seconds before the next midnight. The first round
        // goes from 12:00:00 to 23:59:00 and repeats the login at 23:59:02 of the same day. The
        // second goes on to 23:59:59 and repeats it at 00:00:01 of the next day.
        Pass(now.Date().AddSeconds(86400 - beforeMidnight).SecondsSince(now));
        const Json body = Body({{"userId", userId}, {"loginKey", loginKey}});
        const Json first = Post("/newLogin", body, kKey);
        Pass(2);
        EXPECT_EQ(Post("/newLogin", body, kKey).At("serverTime").Dump(),
                  readAnew ? ToWire(now).Dump() : first.At("serverTime").Dump());
    }
}

TEST_F(RequestKeys, ARequestSentAgainWhileTheFirstIsAtWorkGetsItsAnswerOnceItIsDone) {
    Join("advanced");
    const std::size_t owned = Stored()->userInfo.items.size();
    // Tells the main thread that the first request is inside its action. A promise takes one
    // value, so the added step may run only once; a second run would throw.
    std::promise<void> started;
    server.AddToNextAction(userId, [&](Call&) {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    Json first;
    std::thread slow([&] { first = Post("/sellItem", Of(-1, "idx", 0), kKey); });
    // Without this wait the second request could reach the server before the first, and nothing
    // would be at work for it to wait on.
    started.get_future().wait();
    const Json again = Post("/sellItem", Of(-1, "idx", 0), kKey);
    // The other thread writes `first`, so it may be read only after this.
    slow.join();
    EXPECT_TRUE(first.At("success").AsBool());
    EXPECT_EQ(again.Dump(), first.Dump());
    EXPECT_EQ(Stored()->userInfo.items.size(), owned - 1);
}

}  // namespace
}  // namespace lantern::standin
