/*
 * Plays the way from the title screen into the game with a whole session, a temporary data folder
 * and a server that the test answers for. Open builds the session, stores the saved keys and
 * consent, and only then opens the main scene; LogIn presses the start button, answers the login
 * request and runs frames until the start has succeeded or failed. The tests then look at the
 * user, the request queue, the stored preferences or the title's texts. Accepted supplies a valid
 * reply, which single tests extend or spoil.
 */
#include <gmock/gmock.h>

#include "app/data_folder.h"
#include "app/game_session.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/server_pushes.h"
#include "game/profile/user.h"
#include "game/shell/popup_rule.h"
#include "platform/platform.h"
#include "support/fake_http.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The real scene, with a server whose replies the test writes.
class Login : public testing::Test {
protected:
    // With a consent of 0 the rules popup comes up on the title; the default of 1 skips it.
    void Open(Settings settings = Settings::Load(), int consent = 1) {
        settings.httpServerUrl = "https://game.test";
        session.emplace(folder, settings, Device(), http);
        // Stored reaches the preferences through the current platform, so these writes come after
        // the session is built. They come before the scene opens, so that the title starts with
        // them in place.
        Stored().SetInt(PopupRule::kConsentKey, consent);
        Stored().SetString(User::kUserIdKey, "storedId");
        Stored().SetString(User::kLoginKeyKey, "storedKey");
        session->Open(GameSession::kMainScene);
        Run(0.1);
    }

    void LogIn(const Json& reply) {
        Open();
        At<Button>("CanvasTitle/ButtonStart").onClick.Raise();
        // The click sends the login, so the reply has to come after it.
        http->Reply(reply.Dump());
        Run(0.6);
    }

    /// Accepts the login of an account with one character and the given further fields.
    static Json Accepted(const std::string& fields = "{}") {
        Json reply = Json::Parse(R"({"success":true,"serverTime":"2026-03-11T12:00:00+09:00","pvpNum":20260311,
            "userInfo":{"userId":"sentId","loginKey":"sentKey","currentStageNum":1,"battleTicket":5,
                        "myCharacters":[{"uniqueId":"Warrior","characterIdx":11,"level":1,"grade":1}]}})");
        const Json more = Json::Parse(fields);
        // The extra fields land inside userInfo. Flags beside it, such as "first", are set on the
        // returned reply.
        for (const auto& [key, value] : more.Members()) reply.Find("userInfo")->Set(key, value);
        return reply;
    }

    void Run(double seconds) {
        // A remainder shorter than a step still costs a whole frame, so the time run is at least
        // the time asked for.
        for (; seconds > 0; seconds -= Time::kFixedStep) session->RunFrame(Time::kFixedStep);
    }

    template <class T>
    static T& At(std::string_view path) {
        return *Scene::Current().Find(path)->GetComponent<T>();
    }
    static bool Shows(std::string_view path) { return Scene::Current().Find(path)->ActiveInHierarchy(); }
    static std::string Status() { return At<Text>("CanvasTitle/TextLogin").text; }
    static Preferences& Stored() { return Platform::Current().preferences; }

    TemporaryFolder temporary;
    DataFolder folder{temporary.Path()};
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    // Declared last and therefore destroyed first, while the folder and the server it was given
    // still exist.
    std::optional<GameSession> session;
};

TEST_F(Login, BuildsTheProfileAndAsksForTheOfflineRewardBeforeTheStage) {
    LogIn(Accepted(R"({"artifacts":{"GoldenWick":{"uniqueId":"GoldenWick","level":3,"grade":1}},
                       "myPets":[{"uniqueId":"Fox","upgrade":2}],
                       "periodProducts":{"gold_reward_up_count":3,"exp_reward_up_count":0,"weekly_3":3},
                       "myTeams":[{"teamType":0,"characterIdx":11},{"teamType":0,"characterIdx":99},
                                  {"teamType":4,"characterIdx":11},{"teamType":-1,"characterIdx":11}]})"));
    const User& user = *User::instance;
    const PetCsvData& fox = PetCsvData::dict.At("Fox");

    // Three factors meet here: the level 3 artifact adds its table value in percent, the pet
    // multiplies by its first rate, and a remaining gold boost multiplies by 100.
    EXPECT_DOUBLE_EQ(user.userStats[UserStat::stageGoldUp],
                     (1 + 0.01 * LevelCsvData::dict.at(3).artifactValue) * fox.rates[0] * 100);
    // A boost count of 0 gives no boost, so experience stays at its base of 1.
    EXPECT_EQ(user.userStats[UserStat::stageExpUp], 1);
    EXPECT_EQ(user.userInfo->statAllAdd[ToInt(fox.attributes[1])], fox.rates[1]);
    EXPECT_TRUE(user.IsPurchasedWeeklyProduct(3));
    // There are four line-ups, 0 to 3. Character 99 is not owned and team types 4 and -1 do not
    // exist, so those entries are dropped and only the Warrior in line-up 0 is left.
    EXPECT_THAT(user.myTeamAttrs,
                ElementsAre(ElementsAre(user.GetAttrByUniqueId("Warrior")), SizeIs(0), SizeIs(0), SizeIs(0)));
    EXPECT_EQ(Stored().GetString(User::kLoginKeyKey), "storedKey") << "only a first login stores its keys";

    const auto& queue = HttpNetworkManager::instance->reqQueue;
    // The order matters: the offline reward is asked for ahead of the stage start.
    ASSERT_THAT(queue, SizeIs(2));
    EXPECT_EQ(queue[0].path, "https://game.test/getOffLineReward");
    EXPECT_EQ(queue[1].path, "https://game.test/startStage");
    EXPECT_FALSE(Scene::Current().Find("Initializer"));
}

TEST_F(Login, AFirstLoginHasItsAccountOnDiskBeforeTheFrameEnds) {
    // The server already holds the account, so a crash once the game has started must not lose it.
    std::optional<Preferences> onDisk;
    Open();
    // Reads the file anew at the moment the game starts, since the preferences in memory would not
    // show whether they were written. It is added before the click so as not to miss the event.
    User::instance->eventStartGame.Add([&] { onDisk.emplace(folder.PreferencesFile()); });
    At<Button>("CanvasTitle/ButtonStart").onClick.Raise();
    http->Reply(Accepted().Set("first", true).Dump());
    Run(0.6);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->GetString(User::kUserIdKey), "sentId");
    EXPECT_EQ(onDisk->GetString(User::kLoginKeyKey), "sentKey");
}

TEST_F(Login, APushedCharacterJoinsEveryLineUpOnlyAmongTheFirstFive) {
    LogIn(Accepted());
    int characterIdx = 20;
    for (const char* id : {"Archer", "Cleric", "Mage", "Knight", "Assassin"}) {
        ApplyServerPushes(Json::Object(
            {{"newCharacter", Json::Object({{"uniqueId", id}, {"characterIdx", ++characterIdx}, {"grade", 1}})}}));
    }
    const User& user = *User::instance;
    // Archer, Cleric, Mage and Knight are characters two to five, and each joins all four
    // line-ups: 4 * 4 = 16 entries. The login itself brought no team entries for the Warrior.
    EXPECT_THAT(user.userInfo->myTeams, SizeIs(16));
    for (const auto& members : user.myTeamAttrs) EXPECT_EQ(members.back(), user.GetAttrByUniqueId("Knight"));
    // The sixth character is still owned, at index 5 counted from zero, but Knight stays last in
    // every line-up.
    EXPECT_EQ(user.GetAttrByUniqueId("Assassin")->myCharacterIdx, 5);
}

TEST_F(Login, ARefusalShowsItsReasonForTenSecondsAndLeavesTheTitleDead) {
    LogIn(Json::Object({{"failReason", "<color=red>no"}}));
    // LogIn has already run 0.6 seconds since the reply, so this checks at about 9.6 seconds and
    // the next step at about 10.6.
    Run(9);
    EXPECT_TRUE(Shows("CanvasTop/Toast/Bar"));
    // The tag in the server's reason must appear as plain letters and not colour the toast.
    EXPECT_EQ(PlainText(At<Text>("CanvasTop/Toast/Bar/Text").text), "<color=red>no");
    Run(1);
    EXPECT_FALSE(Shows("CanvasTop/Toast/Bar"));
    EXPECT_THAT(Status(), HasSubstr("로그인에 실패하였습니다."));
    EXPECT_FALSE(At<Button>("CanvasTitle/ButtonStart").interactable);
}

class BadAccount : public Login, public testing::WithParamInterface<const char*> {};

TEST_P(BadAccount, FailsTheStartWithAMessage) {
    ContainedErrors errors;
    // Marked as a first login, which would store sentId if the start went through. The stored id
    // at the end shows that a failed start keeps the old keys.
    LogIn(Accepted(GetParam()).Set("first", true));
    Run(1);
    EXPECT_THAT(errors.Take(), SizeIs(1));
    EXPECT_THAT(Status(), HasSubstr("로그인에 실패하였습니다."));
    // The dark panel must be clear again, or it would cover the message.
    EXPECT_EQ(At<CanvasGroup>("CanvasTop/DarkPanel").alpha, 0);
    EXPECT_FALSE(User::instance->loaded);
    EXPECT_EQ(Stored().GetString(User::kUserIdKey), "storedId");
}

// In turn: text for a number, an unknown artifact, a negative level, a pet upgrade out of range
// and a null item.
INSTANTIATE_TEST_SUITE_P(Fields, BadAccount,
                         testing::Values(R"({"gold":"much"})", R"({"artifacts":{"x":{"uniqueId":"x"}}})",
                                         R"({"artifacts":{"x":{"uniqueId":"GoldenWick","level":-1}}})",
                                         R"({"myPets":[{"uniqueId":"Fox","upgrade":6}]})", R"({"items":[null]})"));

TEST_F(Login, UnreadableTablesKeepTheTitleDeadEvenAfterConsent) {
    // Tables loaded earlier in the same process would hide the wrong key, so they are dropped to
    // force a new read.
    UnloadGameTables();
    Settings settings = Settings::Load();
    settings.tableKey = "not-the-table-key";
    ContainedErrors errors;
    Open(settings, 0);
    // Both toggles are needed to close the popup. Consent alone must not wake the start button
    // when the tables are missing.
    At<Toggle>("CanvasTitle/PopupRule/Frame/Game/Toggle").SetOn(true);
    At<Toggle>("CanvasTitle/PopupRule/Frame/Privacy/Toggle").SetOn(true);
    Run(1);

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("reading the tables")));
    EXPECT_FALSE(Shows("CanvasTitle/PopupRule"));
    EXPECT_EQ(Status(), "데이터를 읽는 데 실패했습니다.");
    EXPECT_FALSE(At<Button>("CanvasTitle/ButtonStart").interactable);
}

}  // namespace
}  // namespace lantern
