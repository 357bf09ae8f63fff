// lantern: the game in a desktop window.

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/data_folder.h"
#include "app/game_session.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/speaker.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/curl_http_client.h"
#include "platform/platform.h"
#include "platform/url.h"
#include "platform/window.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kShownFrame{1'000'000 / 60};
constexpr std::chrono::microseconds kHiddenFrame{1'000'000 / 10};

struct Options {
    std::string dataFolder;
    std::string serverUrl;
    std::string settingsFile;
    std::string scene = GameSession::kMainScene;
};

void RunFrames(GameSession& session, Window& window) {
    FrameRenderer renderer;
    const Platform& platform = Platform::Current();
    for (auto last = Clock::now(); !window.CloseRequested() && !platform.quitRequested;) {
        const auto began = Clock::now();
        window.Poll(Input::Current(), Screen::Current());
        session.RunFrame(std::chrono::duration<double>(began - std::exchange(last, began)).count());
        window.LetScreenSleep(platform.screenMaySleep);

        const bool hidden = window.IsHidden();
        if (!hidden) {
            Contain("drawing", [&] { renderer.Draw(); });
            window.Present();
        }
        std::this_thread::sleep_until(began + (hidden ? kHiddenFrame : kShownFrame));
    }
}

void Play(const Options& options) {
    Settings settings = Settings::Load(options.settingsFile);
    if (!options.serverUrl.empty()) settings.httpServerUrl = options.serverUrl;
    const DataFolder folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);

    std::optional<standin::ServerProcess> server;
    if (settings.httpServerUrl.empty()) settings.httpServerUrl = server.emplace(folder.ServerFolder()).Url();

    Window window("Lantern March");
    const auto speaker = Speaker::Open();
    GameSession session(folder, std::move(settings), Device::OfThisMachine(), std::make_shared<CurlHttpClient>());
    Platform::Current().openLink = OpenLink;
    AudioListener::Current().Connect(speaker.get());
    window.Poll(Input::Current(), Screen::Current());
    session.Open(options.scene);
    RunFrames(session, window);
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) try {
    lantern::Options options;
    CLI::App program("Lantern March");
    program.add_option("--data-dir", options.dataFolder, "Where the account and the preferences are kept");
    program.add_option("--server", options.serverUrl, "A game server to use in place of the local stand-in")
        ->check([](const std::string& url) { return lantern::ServerUrlProblem(url).value_or(""); });
    program.add_option("--settings", options.settingsFile, "A file whose entries go over content/settings.yaml");
    program.add_option("--scene", options.scene, "The scene to open")->capture_default_str();
    CLI11_PARSE(program, argc, argv);
    lantern::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "lantern: {}\n", error.what());
    return 1;
}
