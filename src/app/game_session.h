#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace lantern {

class DataFolder;
class HttpClient;

/// One run of the game: a scene wired to the platform and the local services. It knows no window, so the
/// desktop program and the scenario runner drive the very same thing.
class GameSession {
public:
    static constexpr const char* kMainScene = "Main";

    /// `settings` must name a server.
    GameSession(const DataFolder& folder, Settings settings, Device device, std::shared_ptr<HttpClient> http);

    void Open(const std::string& sceneName);
    /// The scene fits its cameras to the screen's shape as it loads; this fits them again, for a window that opened at
    /// another size than the one the scene loaded for.
    void FitScreen();
    /// Delivers replies, runs the scene on the current `Input`, and saves the preferences that changed.
    void RunFrame(double realSeconds);

private:
    void SavePreferences();

    Scene scene_;
    bool savingFails_ = false;
};

}  // namespace lantern
