/*
 * Wires one run of the game together and drives it frame by frame. The constructor spreads the
 * settings over static fields and the shared Platform, which the rest of the game reads, so it has
 * to run before a scene is opened. After that each frame delivers replies, steps the scene,
 * updates the sound and saves the preferences.
 */
#include "app/game_session.h"

#include "app/data_folder.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/event_system.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tol_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/http_network_manager.h"
#include "game/profile/initializer.h"
#include "game/profile/user.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "standin/services/local_services.h"
#include "standin/services/sheet.h"

namespace lantern {
namespace {

std::optional<Json> CurrentLogin() {
    // Gives nothing until a user is loaded, and nothing once the network is finished. The user is
    // tested first, because the lines below read its info.
    if (!User::instance || !User::instance->loaded || HttpNetworkManager::instance->isFinishedNetwork)
        return std::nullopt;
    const UserInfo& info = *User::instance->userInfo;
    return Json::Object({{"userIdx", info.userIdx},
                         {"userId", info.userId},
                         {"httpToken", info.httpToken},
                         {"buildNum", Initializer::clientBuildNum}});
}

}  // namespace

GameSession::GameSession(const DataFolder& folder, Settings settings, Device device, std::shared_ptr<HttpClient> http) {
    // Action paths bring their own slash.
    for (std::string* url : {&settings.httpServerUrl, &settings.gateServerUrl})
        url->resize(url->find_last_not_of('/') + 1);
    // Done after the trimming, because a URL of slashes alone is empty by now too:
    // find_last_not_of gives npos, and npos + 1 is 0.
    if (settings.gateServerUrl.empty()) settings.gateServerUrl = settings.httpServerUrl;

    CsvReader::tableKey = settings.tableKey;
    TOLConst::marketAppUrl = settings.links.marketAppUrl;
    TOLConst::contactUSUrl = settings.links.contactUSUrl;
    TOLConst::cafeUrl = settings.links.cafeUrl;
    TOLConst::privacyUrl = settings.links.privacyUrl;
    TOLConst::gameUrl = settings.links.gameUrl;

    Platform& platform = Platform::Current();
    // The settings are moved away here, so whatever is read from them has to be read above.
    platform.settings = std::move(settings);
    platform.preferences = Preferences(folder.PreferencesFile());
    platform.device = std::move(device);
    platform.dataFolder = folder.Path();
    platform.http = std::move(http);
    // Handed over as a function rather than a value, since nobody is logged in yet.
    standin::InstallLocalServices(CurrentLogin);
}

void GameSession::Open(const std::string& sceneName) {
    Resources::LoadScene(sceneName);
    // Asked after the scene has loaded, since the alert needs an AlertUI instance; a scene without
    // one opens with no notice.
    if (!Platform::Current().preferences.SetAsideFile().empty() && AlertUI::instance)
        AlertUI::ShowAlert("저장된 설정을 읽을 수 없어 새로 시작합니다.\n이전 파일은 데이터 폴더에 보관했습니다.", 15);
}

void GameSession::FitScreen() {
    // The search takes in hidden objects, and a scene without an Initializer is left as it is.
    if (const auto initializer = scene_.FindComponent<Initializer>(Hidden::Include)) initializer->FitScreen();
}

void GameSession::RunFrame(double realSeconds) {
    // Polled before the scene runs, so that replies delivered now are seen in this same frame; the
    // saving comes last, to catch what the frame changed.
    Platform::Current().http->Poll();
    standin::Sheet::TakeBackKey();
    RunInteractiveFrame(realSeconds);
    AudioListener::Current().Update();
    SavePreferences();
}

/// A full disk does not end the game: every frame tries again, and only the first failure is reported.
void GameSession::SavePreferences() {
    try {
        Platform::Current().preferences.Save();
        savingFails_ = false;
    } catch (const Error& error) {
        // The exchange sets the flag and gives its old value, so only the first failure in a row
        // reports. A save that works clears it, and a later failure is reported anew.
        if (!std::exchange(savingFails_, true)) ReportContained("saving the preferences", error);
    }
}

}  // namespace lantern
