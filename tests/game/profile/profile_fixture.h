#pragma once

#include "engine/core/json.h"
#include "game/character/small_tables.h"
#include "game/foundation/rules/tables/shop_csv_data.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/user.h"
#include "support/fake_http.h"
#include "support/scene_test.h"

namespace lantern {

/// A loaded profile without characters, on the real overlays, with a clock and a server that the test drives.
/// It is 11 March 2026, noon in Korea, and no timer is due.
class ProfileTest : public SceneTest {
protected:
    ProfileTest();
    ~ProfileTest() override;

    static User& Profile() { return *User::instance; }
    static UserInfo& Info() { return *User::instance->userInfo; }
    static HttpNetworkManager& Network() { return *HttpNetworkManager::instance; }
    static std::vector<std::pair<std::string, int>> PeriodCounters() {
        return {Info().periodProducts.begin(), Info().periodProducts.end()};
    }

    /// Puts a product in the shop table, for the test to fill in.
    static ShopCsvData& AddProduct(const std::string& id, ShopCsvData::PriceType priceType, std::vector<int> prices);

    /// The request that is on its way; the path is empty when there is none.
    std::string SentPath() const;
    Json SentBody() const { return Json::Parse(http->waiting.at(0).request.body); }
    bool Shows(std::string_view overlay) const { return scene.Find("CanvasTop")->Find(overlay)->ActiveInHierarchy(); }
    std::string Toast() const;

    /// Runs frames with the wall clock going along.
    void Pass(double seconds);
    /// Moves the device's and the server's clock alike, so that the game sees no gap.
    void Resume(const std::string& koreanTime);

    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::vector<std::string> analyticsEvents;
    DateTime deviceTime;

private:
    std::function<DateTime()> outerClock_;
    TableSwap<decltype(ShopCsvData::dict)> products_{ShopCsvData::dict};
    TableSwap<decltype(CharacterCsvData::dict)> characters_{CharacterCsvData::dict};
};

}  // namespace lantern
