/*
 * Builds a loaded profile directly, without a login, and gives tests control over time and the
 * server. The constructor swaps in its own clock, server and analytics before the scene is loaded,
 * then fills in the user; the destructor puts the outer clock back. Pass moves the device clock
 * along with the frames, while Resume jumps the device and server time together.
 */
#include "game/profile/profile_fixture.h"

#include "engine/scene/game_time.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/rules/calendar.h"
#include "platform/platform.h"
#include "platform/services/analytics.h"

namespace lantern {
namespace {

constexpr std::string_view kServer = "https://game.test:8443";

struct RecordingAnalytics : Analytics {
    explicit RecordingAnalytics(std::vector<std::string>& log) : events(log) {}
    void LogEvent(const std::string& name) override { events.push_back(name); }
    // A reference to the fixture's own list, which has to outlive this object.
    std::vector<std::string>& events;
};

}  // namespace

// The injected clock reads deviceTime through this, so it must not stay in place after the fixture
// is gone.
ProfileTest::ProfileTest() : outerClock_(WallClock::Inject([this] { return deviceTime; })) {
    Platform& platform = Platform::Current();
    platform.settings.httpServerUrl = kServer;
    platform.http = http;
    platform.analytics = std::make_shared<RecordingAnalytics>(analyticsEvents);
    LoadScene(R"(
      children:
        User: {User: }
        CanvasTop: {extends: Scenes/Overlays}
    )");
    Info().userIdx = 7;
    Info().userId = "lumi";
    Info().httpToken = "token";
    // Full tickets leave no refill to wait for.
    Info().battleTicket = Profile().GetMaxBattleTicket();
    Resume("2026-03-11 12:00:00");
    Profile().loaded = true;
    RunFrames();
}

ProfileTest::~ProfileTest() {
    WallClock::Inject(std::move(outerClock_));
}

ShopCsvData& ProfileTest::AddProduct(const std::string& id, ShopCsvData::PriceType priceType, std::vector<int> prices) {
    ShopCsvData& product = ShopCsvData::dict[id];
    product.productId = id;
    product.priceType = priceType;
    product.intPrices = std::move(prices);
    return product;
}

std::string ProfileTest::SentPath() const {
    return http->waiting.empty() ? "" : http->waiting[0].request.url.substr(kServer.size());
}

std::string ProfileTest::Toast() const {
    return Shows("Toast/Bar") ? PlainText(At<Text>("CanvasTop/Toast/Bar/Text").text) : "";
}

void ProfileTest::Pass(double seconds) {
    // Rounded, since a division that falls just short of a whole number would otherwise lose a
    // frame.
    for (long frames = std::lround(seconds / Time::kFixedStep); frames > 0; --frames) {
        // The clock moves before the frame, so the frame already sees the new time.
        deviceTime = DateTime::FromUnixMilliseconds(deviceTime.UnixMilliseconds() + 20);
        RunFrames();
    }
}

void ProfileTest::Resume(const std::string& koreanTime) {
    deviceTime = DateTime::Parse(koreanTime, kGameOffsetMinutes);
    Profile().SetServerTime(deviceTime.ToIso());
    // The day key follows the new date, so a jump to another day does not look like a day change
    // to the game.
    Profile().pvpNum = PvpDayKey(deviceTime);
}

}  // namespace lantern
