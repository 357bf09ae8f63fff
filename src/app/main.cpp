// lantern: the game in a desktop window.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "app/data_folder.h"
#include "app/frame_pacer.h"
#include "app/game_session.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/speaker.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/curl_library.h"
#include "platform/game_http_client.h"
#include "platform/platform.h"
#include "platform/renderer_tuning.h"
#include "platform/url.h"
#include "platform/window.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::microseconds kShownFrame{1'000'000 / 60};
constexpr std::chrono::microseconds kHiddenFrame{1'000'000 / 10};

/// Seconds since the kernel started this process, so that loading the libraries counts too; to the hundredth.
double SecondsSinceExec() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The name in brackets may hold spaces; the start is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 0; index < 20 && fields >> field; ++index) {
    }
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

/// What the start took until the first frame was shown, step by step, for the log.
class StartReport {
public:
    /// Ends the step that began where the last one ended, or at the start of the process.
    void Step(std::string_view name) {
        const double now = SecondsSinceExec();
        steps_ += fmt::format("{}{} {:.2f} s", steps_.empty() ? "" : ", ", name, now - last_);
        last_ = now;
    }
    void Log() const { LogInfo("first frame shown {:.2f} s after start: {}", last_, steps_); }

private:
    double last_ = 0;
    std::string steps_;
};

/// Every ten seconds, how many frames were shown and how long their work took, sleep left out.
class FrameReport {
public:
    void Add(Clock::time_point began, Clock::time_point done, bool shown) {
        const double work = std::chrono::duration<double, std::milli>(done - began).count();
        shown_ += shown ? 1 : 0;
        ++frames_;
        total_ += work;
        slowest_ = std::max(slowest_, work);
        if (done - since_ < kPeriod) return;
        const double seconds = std::chrono::duration<double>(done - since_).count();
        LogInfo("{:.1f} frames a second shown; work per frame {:.1f} ms on average, {:.1f} ms at most",
                shown_ / seconds, total_ / frames_, slowest_);
        *this = FrameReport();
    }

private:
    static constexpr std::chrono::seconds kPeriod{10};
    Clock::time_point since_ = Clock::now();
    int shown_ = 0;
    int frames_ = 0;
    double total_ = 0;
    double slowest_ = 0;
};

struct Options {
    bool reportFrames = false;
    std::string dataFolder;
    std::string serverUrl;
    std::string settingsFile;
    std::string scene = GameSession::kMainScene;
};

/// The size the player gave the window last time, if it reads as one.
std::optional<glm::ivec2> ReadChosenSize(const DataFolder& folder) {
    std::string text;
    if (!std::filesystem::exists(folder.WindowFile()) ||
        !Contain("reading the window's size", [&] { text = ReadFile(folder.WindowFile()); }))
        return std::nullopt;
    const auto json = Json::TryParse(text);
    const Json* width = json ? json->Find("width") : nullptr;
    const Json* height = json ? json->Find("height") : nullptr;
    constexpr double kLargest = 1 << 14;
    const auto fits = [&](const Json* side) {
        return side && side->IsNumber() && side->AsDouble() >= 1 && side->AsDouble() <= kLargest;
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return glm::ivec2(width->AsInt(), height->AsInt());
}

/// A failure costs only the size, so it is logged and the game ends as usual.
void KeepChosenSize(const DataFolder& folder, const Window& window, const std::optional<glm::ivec2>& opened) {
    const auto chosen = window.ChosenSize();
    if (!chosen || chosen == opened) return;
    Contain("keeping the window's size", [&] {
        WriteFileAtomically(folder.WindowFile(), Json::Object({{"width", chosen->x}, {"height", chosen->y}}).Dump());
    });
}

/// The renderer is made, and draws with each of its programs once, on a thread of its own with the window's context:
/// a driver may build a program's code only when it first draws with it, which on a first start takes most of the
/// first frame. Meanwhile the scene, which needs no GL, loads on a thread of its own.
class RendererInTheMaking {
public:
    explicit RendererInTheMaking(Window& window) : window_(window) {
        const glm::ivec2 size = window.DrawableSize();
        window.ReleaseContext();
        made_ = std::async(std::launch::async, [&window, size] {
            window.TakeContext();
            // Released however this ends, so that the main thread can take it.
            struct Release {
                Window& window;
                ~Release() { window.ReleaseContext(); }
            } release{window};
            auto renderer = std::make_unique<FrameRenderer>();
            Contain("preparing the drawing", [&] { renderer->Prepare(size); });
            // The programs are made by now, so the driver's compiler goes (6 MB), and what compiling let go goes back
            // to the system before the first drawing takes memory of its own: the start's peak comes with that drawing.
            // A program made later, should preparing have failed, still compiles.
            FrameRenderer::ReleaseCompiler();
            GiveBackFreedMemory();
            return renderer;
        });
    }
    RendererInTheMaking(const RendererInTheMaking&) = delete;
    RendererInTheMaking& operator=(const RendererInTheMaking&) = delete;
    /// Should the start end early, the context still comes back before the window goes.
    ~RendererInTheMaking() {
        if (!made_.valid()) return;
        made_.wait();
        Contain("taking back the window's context", [&] { window_.TakeContext(); });
    }

    /// Waits for it, with the context current on this thread again.
    std::unique_ptr<FrameRenderer> Take() {
        made_.wait();
        window_.TakeContext();
        return made_.get();
    }

private:
    Window& window_;
    std::future<std::unique_ptr<FrameRenderer>> made_;
};

void RunFrames(GameSession& session, Window& window, DesktopLinks& links, bool reportFrames,
               std::optional<StartReport> start, RendererInTheMaking& making,
               std::future<FrameRenderer::Meshes>& cutting) {
    std::unique_ptr<FrameRenderer> renderer;
    std::optional<FrameReport> report;
    if (reportFrames) report.emplace();
    const Platform& platform = Platform::Current();
    FramePacer pacer;
    for (auto last = Clock::now(); !window.CloseRequested() && !platform.quitRequested;) {
        const auto began = Clock::now();
        window.Poll(Input::Current(), Screen::Current());
        links.Poll();
        session.RunFrame(std::chrono::duration<double>(began - std::exchange(last, began)).count());
        window.LetScreenSleep(platform.screenMaySleep);

        const bool hidden = window.IsHidden();
        if (!hidden) {
            if (start) start->Step("first update");
            if (!renderer) {
                // While the renderer may still be in the making, the interface's pictures are rasterised here, and the
                // meshes that the first frame cuts from models are cut on the thread that loaded the scene.
                QuadBatch::Foresight foreseen;
                Contain("drawing", [&] { foreseen = FrameRenderer::Foresee(); });
                renderer = making.Take();
                renderer->Expect(std::move(foreseen));
                if (cutting.valid()) Contain("drawing", [&] { renderer->Expect(cutting.get()); });
            }
            Contain("drawing", [&] { renderer->Draw(); });
            window.Present();
            if (start) {
                start->Step("first drawing");
                start->Log();
                start.reset();
                // What the first drawing and the last of the scene's loading let go goes back to the system, and the
                // compiler again if a program was made since the preparing. It takes a few milliseconds, so it waits
                // until the first frame is on screen.
                FrameRenderer::ReleaseCompiler();
                GiveBackFreedMemory();
            }
        }
        if (report) report->Add(began, Clock::now(), !hidden);
        std::this_thread::sleep_until(pacer.Next(Clock::now(), hidden ? kHiddenFrame : kShownFrame));
    }
}

/// Makes the session and loads its scene for a screen of that size. It runs while the window opens, since the scene
/// needs the window's size but no GL, and the graphics driver takes most of the opening.
std::unique_ptr<GameSession> OpenSession(const Options& options, const DataFolder& folder, Settings settings,
                                         Speaker* speaker, DesktopLinks& links, glm::ivec2 pixels, float dpi) {
    auto session = std::make_unique<GameSession>(folder, std::move(settings), Device::OfThisMachine(),
                                                 std::make_shared<GameHttpClient>());
    Platform::Current().openLink = [&links](const std::string& url, std::function<void()> onFailed) {
        links.Open(url, std::move(onFailed));
    };
    AudioListener::Current().Connect(speaker);
    Screen& screen = Screen::Current();
    screen.pixels = pixels;
    screen.dpi = dpi;
    session->Open(options.scene);
    return session;
}

void Play(const Options& options) {
    StartReport start;
    start.Step("libraries");
    Settings settings = Settings::Load(options.settingsFile);
    if (!options.serverUrl.empty()) settings.httpServerUrl = options.serverUrl;
    const DataFolder folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);

    // The stand-in server starts while the window opens: each takes a good part of the start, and neither needs
    // the other. The window's tuning sets variables of the environment, which starting the server reads, so they are
    // set before. It is spawned here and awaited on the scene's thread, so that the display starts before this process
    // has another thread: until then the C library reads files and hands out memory without locks, and opening the
    // display reads the desktop's table of composed keys a character at a time (7 ms of the 36 that it took).
    TuneSoftwareRenderer();
    CurlLibrary::TuneProcess();
    std::optional<standin::ServerProcess> server;
    if (settings.httpServerUrl.empty()) server.emplace(folder.ServerFolder(), standin::ServerProcess::Unawaited{});
    const auto chosenSize = ReadChosenSize(folder);
    DesktopLinks links;
    std::unique_ptr<Speaker> speaker;
    glm::ivec2 loadedFor{0};
    std::promise<std::unique_ptr<GameSession>> opened;
    std::future<std::unique_ptr<GameSession>> loading = opened.get_future();
    std::future<FrameRenderer::Meshes> cutting;
    const auto load = [&](glm::ivec2 pixels, float dpi) {
        start.Step("display");
        speaker = Speaker::Open();
        loadedFor = pixels;
        cutting = std::async(std::launch::async, [&, pixels, dpi] {
            FrameRenderer::Meshes meshes;
            try {
                if (server) {
                    server->AwaitListening();
                    settings.httpServerUrl = server->Url();
                }
                auto session = OpenSession(options, folder, std::move(settings), speaker.get(), links, pixels, dpi);
                // Told before the scene is handed over, which the main thread runs from then on.
                Contain("foreseeing the first frame's meshes", [&] { meshes = FrameRenderer::ForeseeMeshes(); });
                opened.set_value(std::move(session));
            } catch (...) {
                opened.set_exception(std::current_exception());
                return meshes;
            }
            // Cut while the main thread updates once and foresees the interface's pictures, with what this thread's
            // heap kept of what loading the scene freed.
            Contain("cutting the first frame's meshes", [&] { meshes.Cut(); });
            return meshes;
        });
    };
    Window window("Lantern March", chosenSize, load);
    RendererInTheMaking renderer(window);
    start.Step("window");
    std::unique_ptr<GameSession> session = loading.get();
    window.Poll(Input::Current(), Screen::Current());
    // The desktop may give the window another size than the one asked, or its frame may leave less room.
    if (Screen::Current().pixels != loadedFor) session->FitScreen();
    start.Step("scene");
    RunFrames(*session, window, links, options.reportFrames, start, renderer, cutting);
    KeepChosenSize(folder, window, chosenSize);
    // The scene's sounds go before the speaker, and the speaker before the window closes the sound system.
    session.reset();
    speaker.reset();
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
    program.add_flag("--report-frames", options.reportFrames,
                     "Logs every ten seconds how many frames were shown and how long they took");
    CLI11_PARSE(program, argc, argv);
    lantern::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "lantern: {}\n", error.what());
    return 1;
}
