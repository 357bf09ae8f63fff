/*
 * Checks the currency and notice bars, bound texts, mailbox, screen fitting and device helpers by
 * the values that come out of them. The profile tests load a scene, send a server reply through
 * Push and read the result by object path, with Pass moving time where a countdown is involved.
 * The camera tests set the pixel size, let frames run and then compare the field of view. Profile,
 * screen and platform are reached as globals, so an expectation depends on the steps before it in
 * its own test.
 */
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/profile/device_util.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/rules/formatter.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/screen_fit.h"
#include "platform/platform.h"
#include "play/playthrough.h"

namespace lantern {
namespace {

class Hud : public ProfileTest {
protected:
    std::string TextAt(std::string_view path) const { return At<Text>(path).text; }
    // A patch arrives as part of a reply, so a request goes out first to have something to answer.
    // Its path does not matter here.
    void Push(const std::string& reply) {
        Network().ReqInfo("/any");
        http->Reply(reply);
    }
};

TEST_F(Hud, TheCurrencyBarStartsFromTheShownAmountsAndFollowsPatches) {
    Info().gold = 1000;
    // The bar shows gold plus goldForSync, so 1000 and -500 start it at 500.
    Info().goldForSync = -500;
    LoadScene("children: {Bar: {extends: Scenes/hud/TopBar}}");
    EXPECT_EQ(TextAt("Bar/Currencies/Gold/Text"), "500");

    Push(R"({"updateUserInfo":{"gold":1200000,"dia":1200000,"highStone":1234,"resetTicket":9}})");
    // Gold is shortened with a letter, while the same number for dia is written out with commas.
    EXPECT_EQ(TextAt("Bar/Currencies/Gold/Text"), "1.200b");
    EXPECT_EQ(TextAt("Bar/Currencies/Dia/Text"), "1,200,000");
    EXPECT_EQ(TextAt("Bar/Currencies/HighStone/Text"), "1,234");
    EXPECT_EQ(TextAt("Bar/Currencies/Stone/Text"), "0");
}

TEST_F(Hud, ANoticeShowsUntilItsEnd) {
    LoadScene("children: {NoticeBar: {extends: Scenes/hud/NoticeBar, active: true}}");
    const auto bar = scene.Find("NoticeBar");
    // The scene asks for an active bar, yet without a notice it hides itself.
    EXPECT_FALSE(bar->ActiveSelf());
    // 03:00:02Z is 12:00:02 in Korea, two seconds after the fixture's noon. After 1.9 seconds the
    // bar is still up, after 2.1 it is gone.
    Push(R"({"newNotice":{"message":"공지","untilDate":"2026-03-11T03:00:02Z"}})");
    Pass(1.9);
    EXPECT_TRUE(bar->ActiveSelf());
    Pass(0.2);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(Info().notice);
}

TEST_F(Hud, BoundTextsFollowTheFieldThatTheyAreNamedAfter) {
    LoadScene(R"(
      children:
        resetTicket: {Text: {text: unset}, TextUIBinder: {text: .}}
        noSuchField: {Text: {text: unset}, TextUIBinder: {text: .}, TextTimeUIBinder: {text: .}}
        refillBattleTime: {Text: {text: unset}, TextTimeUIBinder: {text: ., seconds: 1800}}
    )");
    // A patch that lacks both fields must leave the texts as they are, not write a zero or an
    // empty countdown.
    Push(R"({"updateUserInfo":{"dia":1}})");
    Pass(0.1);
    EXPECT_EQ(TextAt("resetTicket"), "unset");
    EXPECT_EQ(TextAt("refillBattleTime"), "unset");

    Push(R"({"updateUserInfo":{"resetTicket":1234,"refillBattleTime":"2026-03-11T11:30:03+09:00"}})");
    Pass(0.1);
    EXPECT_EQ(TextAt("resetTicket"), "1234");
    // 11:30:03 plus 1800 seconds ends at 12:00:03. The two short passes have brought the clock to
    // 12:00:00.2, so 2.8 seconds remain and the fraction is dropped.
    EXPECT_EQ(TextAt("refillBattleTime"), "00:02");

    Info().resetTicket = 5;
    // Assigning the field tells nobody; the event makes the text read it again, even under a name
    // that is not its own.
    Profile().EventUpdateUserInfoInt.Raise("_", 0);
    Pass(4);
    EXPECT_EQ(TextAt("resetTicket"), "5");
    EXPECT_EQ(TextAt("refillBattleTime"), "");
    EXPECT_EQ(TextAt("noSuchField"), "unset");
}

using Mailbox = ProfileTest;

TEST_F(Mailbox, KeepsItsMailsOnABadListAndConfirmsByTheExactIndex) {
    // These are 2^53 and 2^53 + 1, which a double cannot tell apart. The index has to stay an
    // integer from parsing to lookup, or the wrong mail could be confirmed.
    Profile().SetMails(
        Json::Parse(R"([{"mailIdx":9007199254740992,"state":1},{"mailIdx":9007199254740993,"state":1}])"));
    int changes = 0;
    Profile().eventChangeMails.Add([&] { ++changes; });
    EXPECT_THROW(Profile().SetMails(Json::Parse(R"([{"mailIdx":"x"}])")), Error);
    Profile().ConfirmMail(5);
    Profile().ConfirmMail(9007199254740993);

    // Neither the bad list nor index 5, which no mail has, announces a change. Only the last
    // confirmation does.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Profile().mails.at(0)->state, MailInfo::kUnclaimed);
    EXPECT_EQ(Profile().mails.at(1)->state, MailInfo::kClaimed);
}

using Display = SceneTest;

TEST_F(Display, ThePictureAndTheCameraFitEveryShapeOfScreen) {
    LoadScene("children: {Eye: {Camera: , ScreenFit: {fieldOfView: [17, 22]}}}");
    // Wider screens keep 720 rows and gain columns, taller ones keep 1280 columns and gain rows.
    // The angle grows with the rows: 17 * 800 / 720 is 18.9, while 17 * 960 / 720 would be 22.7
    // and is cut to the bound of 22.
    const struct {
        glm::ivec2 pixels;
        glm::ivec2 resolution;
        float fieldOfView;
    } cases[] = {{{1920, 1080}, {1280, 720}, 17},
                 {{1800, 1010}, {1280, 720}, 17},
                 {{2160, 1080}, {1440, 720}, 17},
                 {{1920, 1200}, {1280, 800}, 18.9F},
                 {{2048, 1536}, {1280, 960}, 22}};
    for (const auto& each : cases) {
        Screen::Current().pixels = each.pixels;
        RunFrames();
        EXPECT_EQ(Screen::Current().resolution, each.resolution) << each.pixels.x;
        EXPECT_NEAR(At<Camera>("Eye").fieldOfView, each.fieldOfView, 0.05) << each.pixels.x;
    }
}

// The game's own two cameras, from a 2:1 phone to a 4:3 tablet.
TEST(Cameras, WidenOnNarrowerScreensUpToTheirBounds) {
    // Both angles grow by 16:9 over the screen's own ratio. 1152 by 720 gives a factor of 1.11, so
    // 28.6 becomes 31.8; 960 by 720 would give 38.1, but the title camera stops at 32.
    const struct {
        glm::ivec2 pixels;
        float battle, title;
    } cases[] = {{{1440, 720}, 17, 28.6F}, {{1280, 720}, 17, 28.6F}, {{1152, 720}, 18.9F, 31.8F}, {{960, 720}, 22, 32}};
    for (const auto& [pixels, battle, title] : cases) {
        const Playthrough game({.pixels = pixels});
        const auto fieldOfView = [](const char* camera) {
            return Scene::Current().Find(camera)->GetComponent<Camera>()->fieldOfView;
        };
        EXPECT_NEAR(fieldOfView("MainCamera"), battle, 0.05) << pixels.x;
        EXPECT_NEAR(fieldOfView("TitleCamera"), title, 0.05) << pixels.x;
    }
}

TEST_F(Display, TheDeviceIsKnownByADigestAndDragsAfterHalfACentimetre) {
    Platform::Current().device.identity = "abc";
    // The id is an MD5 digest in hex, here the well-known one of "abc".
    EXPECT_EQ(DeviceUtil::GetDeviceID(), "900150983cd24fb0d6963f7d28e17f72");
    Platform::Current().device.identity.clear();
    EXPECT_EQ(DeviceUtil::GetDeviceID(), "cd9e459ea708a948d5c2f5a6ca8838cf");

    Screen::Current().dpi = 320;
    DeviceUtil::ResetUiDragThreshold();
    // Half a centimetre at 320 dpi is 0.5 / 2.54 * 320 = 62.99 pixels, and the fraction is cut
    // off.
    EXPECT_EQ(EventSystem::Current().dragThreshold, 62);
}

TEST(Formatter, TreatsTheEmptyTextAsAbsentAndReadsDocumentsLeniently) {
    EXPECT_EQ(Formatter<TeamInfo>::Serialize(std::nullopt), "");
    EXPECT_FALSE(Formatter<TeamInfo>::Deserialize(""));
    EXPECT_EQ(Formatter<TeamInfo>::Copy(TeamInfo{3, 9007199254740993})->characterIdx, 9007199254740993);
    EXPECT_THROW(Formatter<TeamInfo>::Deserialize("<html>"), Error);
    // Asked for plain Json, the same broken text gives an empty object where the typed formatter
    // throws.
    EXPECT_EQ(Formatter<Json>::Serialize(Formatter<Json>::Deserialize("<html>")), "{}");
}

}  // namespace
}  // namespace lantern
