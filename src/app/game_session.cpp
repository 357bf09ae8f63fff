#include "app/game_session.h"

#include "app/data_folder.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace lantern {

GameSession::GameSession(const DataFolder& folder, Settings settings, Device device, std::shared_ptr<HttpClient> http) {
    // Action paths bring their own slash.
    for (std::string* url : {&settings.httpServerUrl, &settings.gateServerUrl}) url->resize(url->find_last_not_of('/') + 1);
    if (settings.gateServerUrl.empty()) settings.gateServerUrl = settings.httpServerUrl;

    Platform& platform = Platform::Current();
    platform.settings = std::move(settings);
    platform.preferences = Preferences(folder.PreferencesFile());
    platform.device = std::move(device);
    platform.dataFolder = folder.Path();
    platform.http = std::move(http);
}

void GameSession::Open(const std::string& sceneName) {
    Resources::LoadScene(sceneName);
}

void GameSession::RunFrame(double realSeconds) {
    Platform::Current().http->Poll();
    scene_.RunFrame(realSeconds);
    AudioListener::Current().Update();
    Input::Current().EndFrame();
    SavePreferences();
}

/// A full disk does not end the game: every frame tries again, and only the first failure is reported.
void GameSession::SavePreferences() {
    try {
        Platform::Current().preferences.Save();
        savingFails_ = false;
    } catch (const Error& error) {
        if (!std::exchange(savingFails_, true)) ReportContained("saving the preferences", error);
    }
}

}  // namespace lantern
