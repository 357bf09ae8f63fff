/*
 * Pins down how server requests travel: they wait in one queue, go out singly, are repeated until
 * an answer arrives, and hand over what the reply carries before their handler runs. Tests put
 * requests in with Send or ReqInfo, let time pass with Pass, and settle the oldest waiting one
 * with Reply or Fail. The waiting overlay stops the game by setting its speed to 0, yet the retry
 * timers go on, so many checks read the speed along with the queue. Plain requests to other
 * addresses bypass all of this.
 */
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/server_pushes.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Requests : public ProfileTest {
protected:
    // The path is noted when the handler runs, so `answered` lists completed requests and not sent
    // ones.
    void Send(const std::string& path) {
        Network().ReqInfo(path).Then([this, path](const Json&) { answered.push_back(path); });
    }

    std::vector<std::string> answered;
};

TEST_F(Requests, TheEnvelopeForcesOnlyTheAccountNumber) {
    // The caller's account number 99 gives way to the real 7, but its buildNum and userId stand.
    // Fields that it did not give are filled in.
    Network().ReqInfo("first", Json::Object({{"userIdx", 99}, {"buildNum", 1}, {"userId", "other"}}));
    EXPECT_EQ(SentPath(), "/first");
    EXPECT_EQ(SentBody(),
              Json::Parse(R"({"userIdx":7,"buildNum":1,"userId":"other","httpToken":"token","platform":"Linux"})"));
    http->Reply("{}");

    // A request to the gate carries no account data or token.
    Network().ReqGateInfo("/gate");
    EXPECT_EQ(SentBody(), Json::Parse(R"({"platform":"Linux","buildNum":52})"));
}

TEST_F(Requests, GoOutOneAtATimeAndAHandlersRequestGoesLast) {
    int emptied = 0;
    Network().eventReqQueueEmpty.Add([&] { ++emptied; });
    // The handler sends a request and then throws. The new one has to line up behind /b and /c,
    // and the error must not stop the queue.
    Network().ReqInfo("/a").Then([&](const Json&) {
        Send("/late");
        throw Error("a broken handler");
    });
    Send("/b");
    Send("/c");

    ContainedErrors errors;
    std::vector<std::string> order;
    // A page of HTML, a list and a failure reason all count as answers, so /b, /c and /late still
    // reach their handlers. While one is outstanding the queue is not empty, even when it is the
    // last.
    for (const char* reply : {"{}", "<html>", "[1]", R"({"failReason":"alreadyUsed"})"}) {
        ASSERT_THAT(http->waiting, SizeIs(1));
        EXPECT_EQ(emptied, 0);
        order.push_back(SentPath());
        http->Reply(reply);
    }
    EXPECT_THAT(order, ElementsAre("/a", "/b", "/c", "/late"));
    EXPECT_THAT(answered, ElementsAre("/b", "/c", "/late"));
    EXPECT_EQ(emptied, 1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("a broken handler")));
}

TEST_F(Requests, TheGameSpeedSurvivesEveryKindOfWaitInARow) {
    Time::SetScale(2);
    float scaleInHandler = 0;
    Network().ReqInfo("/slow").Then([&](const Json&) { scaleInHandler = Time::Scale(); });
    // The body is kept to show at the end that the repeated request is the same as the first.
    const Json body = SentBody();
    // The overlay comes up after about 2.5 seconds, so it is checked shortly before and after.
    Pass(2.4);
    EXPECT_FALSE(Shows("Waiting"));
    Pass(0.2);
    EXPECT_TRUE(Shows("Waiting/Plate/TextDelay"));
    EXPECT_EQ(Time::Scale(), 0);

    // A failed request is repeated after about two seconds. In between nothing is on its way,
    // although /behind is already queued, and the failed one keeps its place at the front.
    for (int failure = 0; failure < 2; ++failure) {
        http->Fail();
        Send("/behind");
        Pass(1.9);
        EXPECT_THAT(http->waiting, IsEmpty());
        Pass(0.2);
        ASSERT_EQ(SentPath(), "/slow");
    }

    // This reason also means a repeat, after about five seconds and with its own text on the
    // overlay. The values that come with it are stored at once.
    http->Reply(R"({"failReason":"waitForServerUpdate","updateUserInfo":{"dia":3}})");
    EXPECT_EQ(Info().dia, 3);
    Pass(4.9);
    EXPECT_TRUE(Shows("Waiting/Plate/TextServerUpdate"));
    EXPECT_FALSE(Shows("Waiting/Plate/TextDelay"));
    EXPECT_THAT(http->waiting, IsEmpty());
    Pass(0.2);
    EXPECT_EQ(SentBody(), body);

    http->Reply("{}");
    // The handler already sees the speed of 2, so the overlay gives it back before the handler
    // runs, and not the 0 that it set itself.
    EXPECT_EQ(scaleInHandler, 2);
    EXPECT_FALSE(Shows("Waiting"));
    EXPECT_EQ(SentPath(), "/behind");
}

TEST_F(Requests, EachIsSentAgainUnderItsOwnKey) {
    // A request without the header gives an empty string, which is what the plain one at the end
    // must show.
    const auto key = [this] {
        const auto& headers = http->waiting.at(0).request.headers;
        const auto found = std::ranges::find(headers, "Idempotency-Key", &std::pair<std::string, std::string>::first);
        return found == headers.end() ? std::string() : found->second;
    };
    Send("/a");
    const std::string first = key();
    // The key is a quoted text of 32 hexadecimal digits, a dash and a number. It stays the same
    // through both kinds of repeat, so a server can recognise a request that it has already
    // handled.
    EXPECT_THAT(first, testing::MatchesRegex(R"("[0-9a-f]{32}-[0-9]+")"));
    http->Fail();
    Pass(2.1);
    EXPECT_EQ(key(), first);
    http->Reply(R"({"failReason":"waitForServerUpdate"})");
    Pass(5.1);
    EXPECT_EQ(key(), first);
    http->Reply("{}");

    Send("/a");
    // The same path sent anew is a new request and needs a new key.
    EXPECT_NE(key(), first);
    http->Reply("{}");
    HttpNetworkManager::ReqPostJson("https://other.test/b", {});
    EXPECT_EQ(key(), "");
}

// Pairs a failure reason that stops all networking with the one screen that has to appear for it.
struct Stop {
    const char* reason;
    const char* screen;
};
class Stops : public Requests, public testing::WithParamInterface<Stop> {};

TEST_P(Stops, EndNetworkingWithoutAnsweringAnyone) {
    int emptied = 0;
    Network().eventReqQueueEmpty.Add([&] { ++emptied; });
    Send("/a");
    // One request is behind the stopped one and another comes after the stop. Ten seconds outlast
    // both retry delays, so neither may have gone out by then.
    Send("/b");
    http->Reply(Json::Object({{"failReason", GetParam().reason}}).Dump());
    Send("/c");
    Pass(10);

    // Every screen is checked, so the right one must show and the other four must stay hidden, the
    // waiting overlay among them.
    for (const std::string_view screen :
         {"StopScreen/Frame/TextLoadOtherAccount", "StopScreen/Frame/TextConnectOtherDevice",
          "StopScreen/Frame/TextGameBlock", "PopupNeedUpdate", "Waiting"}) {
        EXPECT_EQ(Shows(screen), screen == GetParam().screen) << screen;
    }
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(answered, IsEmpty());
    EXPECT_THAT(http->waiting, IsEmpty());
    // The queue reports itself empty once, although no handler was called.
    EXPECT_EQ(emptied, 1);
}

// The reason becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reserved, Stops,
                         testing::Values(Stop{"duplicateConnect", "StopScreen/Frame/TextConnectOtherDevice"},
                                         Stop{"gameBlock", "StopScreen/Frame/TextGameBlock"},
                                         Stop{"needUpdate", "PopupNeedUpdate"}),
                         [](const auto& stop) { return stop.param.reason; });

TEST_F(Requests, APauseThatEndsUnderTheOverlayDoesNotComeBack) {
    // The game is already paused when the overlay arrives, so 0 is the speed it finds. The pause
    // then ends underneath it, and the newer 1.5 has to survive the overlay's closing.
    Time::SetScale(0);
    Send("/slow");
    Pass(2.6);
    ASSERT_TRUE(Shows("Waiting"));
    Time::SetScale(1.5);
    http->Reply("{}");
    EXPECT_EQ(Time::Scale(), 1.5);
}

TEST_F(Requests, AReplyThatComesAfterAStopIsIgnored) {
    Send("/a");
    Pass(3);
    Network().SetServerInfo("점검 중");
    // The request was still out when the stop came. Its reply may neither store the gems nor call
    // the handler, and the game stays halted.
    http->Reply(R"({"updateUserInfo":{"dia":3}})");
    EXPECT_THAT(answered, IsEmpty());
    EXPECT_EQ(Info().dia, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Network().popupServerInfo->buttonConfirm->interactable);
}

TEST_F(Requests, PatchesAreStoredAndAnnouncedInKeyOrderBeforeTheHandler) {
    std::vector<std::string> seen;
    Profile().EventUpdateUserInfoInt.Add(
        [&](const std::string& name, int value) { seen.push_back(fmt::format("{}={}", name, value)); });
    Profile().EventChangeDia.Add([&](int) { seen.push_back(fmt::format("gems {}", Info().dia)); });
    Profile().EventChangeGold.Add([&](double gold) { seen.push_back(fmt::format("gold {}", gold)); });
    Profile().EventChangeBattleTicket.Add([&](int) { seen.push_back("tickets"); });
    // Log lines are cut to 19 characters, the length of the fixed beginning of the message, so the
    // rest does not matter.
    const LogWatcher watcher([&](LogLevel, std::string_view line) { seen.emplace_back(line.substr(0, 19)); });
    Info().goldForSync = -500;

    Network().ReqInfo("/a").Then([&](const Json&) { seen.push_back("handler"); });
    // The keys are handled in the order in which the reply gives them. The list leaves a log line,
    // and 1e30 is held to the largest int, 2147483647, instead of overflowing.
    http->Reply(R"({"updateUserInfo":{"dia":20,"unknown":1,"items":[],"gold":1500,"battleTicket":1e30,
                                      "email":"a@b","refillBattleTime":"2026-03-11T01:00:00Z"}})");

    // Gems are already stored when their event comes, since the listener reads 20 from the record.
    // The handler comes last.
    EXPECT_THAT(seen, ElementsAre("dia=20", "gems 20", "Not support type : ", "gold 1500", "battleTicket=2147483647",
                                  "handler"));
    EXPECT_EQ(Info().email, "a@b");
    EXPECT_EQ(Info().refillBattleTime, deviceTime.AddHours(-2));
}

TEST_F(Requests, BrokenPushesHoldUpNeitherEachOtherNorTheQueue) {
    ContainedErrors errors;
    Send("/a");
    Send("/b");
    Pass(3);
    // Three pushes are broken: a time that is none, an unknown character and a notice that is a
    // number. Each gives one error, and the gems behind the bad time in the same patch are still
    // stored.
    http->Reply(
        R"({"updateUserInfo":{"refillBattleTime":"soon","dia":5},"newCharacter":{"uniqueId":"Nobody"},"newNotice":7})");

    EXPECT_THAT(errors.Take(), SizeIs(3));
    EXPECT_EQ(Info().dia, 5);
    EXPECT_THAT(Info().myCharacters, IsEmpty());
    EXPECT_THAT(answered, ElementsAre("/a"));
    EXPECT_EQ(SentPath(), "/b");
    EXPECT_FALSE(Shows("Waiting"));
}

TEST_F(Requests, PlainOnesGoPastTheQueueAndReportFailure) {
    std::vector<std::string> outcomes;
    Send("/queued");
    HttpNetworkManager::ReqGet("https://other.test/a").Then([&](const std::string& text) { outcomes.push_back(text); });
    HttpNetworkManager::ReqPostJson("https://other.test/b", {}).Catch([&](const std::exception& error) {
        outcomes.push_back(error.what());
    });
    // All three are out together, so the plain ones did not wait for the queued one.
    ASSERT_THAT(http->waiting, SizeIs(3));
    EXPECT_EQ(http->waiting[2].request.body, "{}");
    http->Reply("{}");
    http->Reply("hello");
    // A plain request that fails is not repeated. Its error goes to Catch, and no overlay appears.
    http->Fail("refused");
    EXPECT_THAT(outcomes, ElementsAre("hello", "refused"));
    EXPECT_FALSE(Shows("Waiting"));
}

ENUM(Mood, Calm, Angry);
// Holds field types for the patching code to fill. `kept` starts at Angry, not at the first value,
// so a reset to the default would be noticed.
struct OtherKinds {
    std::int64_t big = 0;
    std::int64_t huge = 0;
    char16_t letter = 0;
    Mood mood = Mood::Calm;
    Mood kept = Mood::Angry;
    RECORD(OtherKinds, big, huge, letter, mood, kept)
};

TEST(PatchField, CoversTheKindsThatThePlayersRecordLacks) {
    OtherKinds record;
    // Fractions are cut towards zero, so -12.9 becomes -12, and 1e300 stops at the largest 64-bit
    // value. A text gives its first letter to a char16_t, an enum name matches in lower case, and
    // an empty name leaves the field as it was.
    const Json patch = Json::Parse(R"({"big":-12.9,"huge":1e300,"letter":"등불","mood":"angry","kept":""})");
    for (const FieldInfo& field : TypeOf<OtherKinds>().fields()) PatchField(field, &record, patch);
    EXPECT_EQ(record.big, -12);
    EXPECT_EQ(record.huge, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record.letter, u'등');
    EXPECT_EQ(record.mood, Mood::Angry);
    EXPECT_EQ(record.kept, Mood::Angry);
}

}  // namespace
}  // namespace lantern
