/*
 * Exercises the chat manager and the advertising manager, each behind a replaceable service of the
 * platform. The chat service is a fake that keeps the handler it was given, so the test itself
 * plays the remote side. The advertising test runs on a local ad service whose sheet is operated
 * through its buttons, and the answers pile up in one list, so an expectation there covers the
 * answers so far.
 */
#include "engine/ui/button.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/services/chat_database_manager.h"
#include "game/profile/services/interstitial_manager.h"
#include "platform/platform.h"
#include "platform/services/chat_database.h"
#include "standin/services/local_ads.h"
#include "standin/services/sheet.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct FakeChat : ChatDatabase {
    void CheckDependencies(std::function<void(const std::string&)>) override {}
    void WatchLast(const std::string&, int, std::function<void(const Json&)> handler) override {
        onChange = std::move(handler);
    }
    void Push(const std::string&, const Json& value) override { pushed = value.Dump(); }

    std::function<void(const Json&)> onChange;
    std::string pushed;
};
using WorldChat = ProfileTest;

TEST_F(WorldChat, StampsWhatItSendsAndSkipsRecordsThatDoNotFit) {
    const auto database = std::make_shared<FakeChat>();
    Platform::Current().chat = database;
    const auto chat = GameObject::Create("Chat")->AddComponent<ChatDatabaseManager>();
    // Calling an empty std::function throws, so the manager must have registered through WatchLast
    // before the test calls onChange.
    RunFrames();
    int snapshots = 0;
    chat->eventChangeChats.Add([&](const auto&) { ++snapshots; });

    chat->SendChat("루미", "안녕", 7);
    EXPECT_EQ(database->pushed,
              R"({"userNickName":"루미","message":"안녕","userIdx":7,"time":"3/11/2026 12:00:00 PM +09:00"})");

    // A record without a userIdx is kept, while one whose userIdx is text and one that is no
    // object are dropped without disturbing their neighbours.
    database->onChange(Json::Parse(R"({"a":{"message":"first"},"b":{"userIdx":"x"},"c":5,"d":{"message":"last"}})"));
    EXPECT_THAT(chat->chats, ElementsAre(Field(&Chat::message, "first"), Field(&Chat::message, "last")));
    // A null snapshot empties the list and still raises the event, which makes the second of the
    // two counted snapshots.
    database->onChange(Json());
    EXPECT_THAT(chat->chats, IsEmpty());
    EXPECT_EQ(snapshots, 2);
}

class Advertising : public SceneTest {
protected:
    Advertising() {
        Platform::Current().ads = std::make_shared<standin::LocalAds>();
        GameObject::Create("Ads")->AddComponent<InterstitialManager>();
    }

    void AskForVideo() {
        InterstitialManager::instance->ShowRewardAd([this](bool rewarded) { results.push_back(rewarded); });
    }
    Ref<standin::Sheet> OpenSheet() const { return scene.FindComponent<standin::Sheet>(); }

    std::vector<bool> results;
};

TEST_F(Advertising, AWatchedVideoAnswersTrueThenFalseAndASkippedOneFalse) {
    AskForVideo();
    EXPECT_FALSE(OpenSheet()) << "it has to load first";
    RunSeconds(1);
    EXPECT_FALSE(OpenSheet()->buttonConfirm->interactable);
    RunSeconds(5);
    OpenSheet()->buttonConfirm->onClick.Raise();
    RunFrames(3);
    // One watched video calls the callback twice, true for the reward and then false, so a caller
    // must not take the last answer for the outcome.
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_FALSE(OpenSheet());

    AskForVideo();
    // No frame runs between asking and cancelling, so this second video was loaded beforehand.
    OpenSheet()->buttonCancel->onClick.Raise();
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true, false, false));
}

TEST_F(Advertising, AnAdThatIsNotToBeHadHoldsNobodyUp) {
    int closed = 0;
    InterstitialManager::instance->ShowAd([&] { ++closed; });
    EXPECT_EQ(closed, 1);

    AskForVideo();
    // Two failed loads while the request waits answer it once, and with true: the player gets the
    // reward without a video.
    for (int failure = 0; failure < 2; ++failure) Platform::Current().ads->RewardedVideo()->eventFailedToLoad.Raise();
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(OpenSheet());

    InterstitialManager::instance->ShowAd([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    // Nobody clicks here; the loaded ad ends by itself within four seconds, and the next one is
    // ready by then.
    RunSeconds(4);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(InterstitialManager::instance->IsLoaded());
}

}  // namespace
}  // namespace lantern
