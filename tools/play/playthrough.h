#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "app/game_session.h"
#include "engine/core/date_time.h"
#include "engine/scene/input.h"
#include "play/screen_search.h"

namespace lantern {

class ScriptedHttp;
namespace standin {
class ServerProcess;
}

/// The real game and the real local server without a window, on a clock of their own that runs as fast as the
/// frames can. It is what scenarios, tests and benchmarks play on. The same options and the same touches give the
/// same run. Whatever a player could not do throws.
///
/// The game keeps tables and singletons for the life of its process, so a process can hold only one of these.
class Playthrough {
public:
    struct Options {
        /// Empty for a temporary one.
        std::string dataFolder;
        /// Empty for the local server, which only the main scene needs.
        std::string serverUrl;
        /// One of the server's prepared accounts. Empty for whichever the data folder holds, or a new player.
        std::string account;
        std::string scene = GameSession::kMainScene;
        int seed = 1;
        /// A Wednesday noon in Korea, far from any turn of the day, the week or the month.
        DateTime start = DateTime::FromCalendar(2026, 3, 11, 12, 0, 0, 9 * 60);
        glm::ivec2 pixels{1280, 720};
    };

    /// Opens the scene and runs its first frame.
    explicit Playthrough(const Options& options);
    ~Playthrough();

    // Time, in real seconds.
    void RunFrame();
    void Wait(double seconds);
    /// Long enough for a reply and for a popup's animation.
    void Settle();
    /// Runs frames until `holds`, for at most `seconds`. Returns whether it came to hold.
    bool WaitUntil(double seconds, const std::function<bool()>& holds);
    /// Moves the wall clock with no frame in between, as when the phone sleeps.
    void SetClock(DateTime now) { now_ = now; }
    /// The real seconds that frames have run for since the game started; clock jumps do not count.
    double PlayedSeconds() const;

    // What a player does. Each ends by settling.
    /// Waits briefly for the target to become tappable. It scrolls nothing.
    void Tap(const Target& target, double heldSeconds = 0);
    void TapAt(Vec2 point, double heldSeconds = 0);
    void Drag(const Target& target, Vec2 way);
    void DragAt(Vec2 point, Vec2 way);
    /// Drags the list that holds the target until the target is in view.
    void ScrollTo(const Target& target);
    void Type(const std::string& text);
    void Press(Key key);

    /// The only time anything is drawn.
    void SavePicture(const std::string& path);

    ScriptedHttp& Http() { return *http_; }
    /// Throws when the run has no local server.
    standin::ServerProcess& Server();
    /// The account that the device logs in to. Throws before there is one.
    std::string UserId() const;

    /// What the game asked of the machine, oldest first.
    std::vector<std::string> linksOpened;
    std::vector<std::string> soundsPlayed;

private:
    using Problem = std::optional<std::string> (*)(const ScreenItem&);
    struct Painter;

    void Touch(Vec2 point);
    void Lift();
    /// The middle of the best match that has no problem.
    Vec2 Aim(const Target& target, Problem problem);
    void LoadAccount(const std::string& name);

    TemporaryFolder temporaryFolder_;
    DataFolder folder_;
    DateTime now_;
    /// The clock that was injected before, put back at the end.
    std::function<DateTime()> outerClock_;
    long long framesRun_ = 0;
    std::unique_ptr<standin::ServerProcess> server_;
    std::shared_ptr<ScriptedHttp> http_;
    std::optional<GameSession> session_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace lantern
