/*
 * Plays a scenario in child processes, one for each stretch between restarts. The constructor
 * parses the whole file before anything runs. Play then forks for each start, and the child goes
 * through PlayUntilRestart and PlaySteps and answers with its exit code. The line, the clock and
 * the screen size pass through shared memory, which also tells the parent where a child crashed.
 */
#include "play/scenario_runner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/scene/screen.h"

namespace lantern {
namespace {

/// Exit codes other than these two are crashes and the sanitizers' findings.
constexpr int kHeld = 0;
// The child has already printed why, so the parent adds nothing.
constexpr int kFailed = 3;

// An error passes if it contains one of the allowed parts, and it then strikes off the awaited
// parts it contains. An awaited error that is not also allowed still throws.
void CheckErrors(Run& run, ContainedErrors& errors) {
    for (const std::string& error : errors.Take()) {
        const auto fits = [&](const std::string& part) { return error.find(part) != std::string::npos; };
        if (std::ranges::none_of(run.errorsAllowed, fits)) throw Error("the game met an error: {}", error);
        std::erase_if(run.errorsAwaited, fits);
    }
}

}  // namespace

/// What one start of the game hands on to the next. It lies in memory that the processes share.
struct ScenarioRunner::Progress {
    /// The line being played; the last one, or a `restart`, once the game has ended.
    std::size_t line;
    // Written only when a stretch has held, so the next start begins at the time and size where
    // the last one ended.
    DateTime now;
    glm::ivec2 pixels;
};

ScenarioRunner::ScenarioRunner(const std::string& file, Playthrough::Options options, std::string pictureFolder)
    : options_(std::move(options)), pictureFolder_(std::move(pictureFolder)) {
    for (const ScenarioLine& line : ReadScenario(file)) {
        try {
            StepWords words(line);
            // Set-up lines leave nothing in lines_. A restart leaves an empty Step, which is where
            // PlaySteps stops.
            if (!ParseSetUp(line.step, words))
                lines_.push_back({line.place, line.step == "restart" ? Step() : ParseStep(line.step, words)});
            words.RequireEnd();
        } catch (const Error& error) {
            throw Error("{}: {}", line.place, error.what());
        }
    }
    if (lines_.empty()) throw Error("{}:1: the scenario has nothing to play", file);
    // The game is started again even when nothing follows.
    if (!lines_.back().step) lines_.push_back({lines_.back().place, [](Run&) {}});
}

// Returns false for what is left to ParseStep. That includes a size after the first playing step,
// whereas a late account or scene throws.
bool ScenarioRunner::ParseSetUp(const std::string& name, StepWords& words) {
    if (name == "account" || name == "scene") {
        if (!lines_.empty()) throw Error("{} must come before the first step that plays", name);
        (name == "account" ? options_.account : options_.scene) = words.Text("a name");
        return true;
    }
    if (name != "size" || !lines_.empty()) return false;
    options_.pixels = ParseSize(words);
    return true;
}

bool ScenarioRunner::Play() {
    const TemporaryFolder temporary;
    // One folder serves all the starts, so what the game saved is still there after a restart.
    if (options_.dataFolder.empty()) options_.dataFolder = temporary.Path();
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("there is no memory to share with the game");
    const std::shared_ptr<Progress> progress(new (memory) Progress{0, options_.start, options_.pixels},
                                             [](Progress* mapped) { munmap(mapped, sizeof(Progress)); });

    // A child that held leaves the line on its restart or on the last line, and the increment
    // steps over it. With a step, a restart and a step, the children end on 1 and 2, and 3 ends
    // the loop.
    for (; progress->line < lines_.size(); ++progress->line) {
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t game = fork();
        if (game == 0) {
            // The game dies with its parent, so an interrupted run leaves none behind.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Exiting here keeps the child out of the parent's loop, and runs no destructors of
            // this function's locals, which are the parent's to clean up.
            std::exit(PlayUntilRestart(*progress) ? kHeld : kFailed);
        }
        int status = 0;
        if (game < 0 || waitpid(game, &status, 0) != game) throw Error("the game's process cannot be started");
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != kHeld && code != kFailed)
            fmt::print(stderr, "{}: the game crashed{}\n", lines_[progress->line].place,
                       WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "");
        if (code != kHeld) return false;
    }
    return true;
}

bool ScenarioRunner::PlayUntilRestart(Progress& progress) const {
    Playthrough::Options options = options_;
    options.start = progress.now;
    options.pixels = progress.pixels;
    if (progress.line > 0) options.account.clear();
    // The same seed again would make the server deal out the same keys and items again.
    options.seed += static_cast<int>(progress.line);

    ContainedErrors errors;
    // Declared outside the try block so that the handler can still draw the game. It is empty if
    // the start itself failed, and then there is no screen to show.
    std::optional<Playthrough> game;
    try {
        Run run{game.emplace(options), pictureFolder_, static_cast<unsigned>(options.seed)};
        PlaySteps(run, errors, progress);
        progress.now = WallClock::Now();
        progress.pixels = Screen::Current().pixels;
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", lines_[progress.line].place, error.what());
        if (game) Contain("saving the picture of the failure", [&] { ShowFailure(*game); });
        return false;
    }
}

void ScenarioRunner::PlaySteps(Run& run, ContainedErrors& errors, Progress& progress) const {
    for (; lines_[progress.line].step; ++progress.line) {
        lines_[progress.line].step(run);
        CheckErrors(run, errors);
        // Stops before the increment, because the line must stay a valid index for Play and for
        // the failure message.
        if (progress.line + 1 == lines_.size()) break;
    }
    // Needed when the stretch begins with a restart, as no step has then checked for errors.
    // Awaited errors must come before the restart, since the next start has a new Run.
    CheckErrors(run, errors);
    if (!run.errorsAwaited.empty()) throw Error("the expected error \"{}\" never came", run.errorsAwaited.front());
}

void ScenarioRunner::ShowFailure(Playthrough& game) const {
    const std::string picture = pictureFolder_ + "/failure.png";
    std::filesystem::create_directories(pictureFolder_);
    // The text goes first, so it is there even if drawing the picture throws.
    WriteFileAtomically(pictureFolder_ + "/failure.txt", DescribeScreen());
    game.SavePicture(picture);
    fmt::print(stderr, "The screen is in {}, and its texts and buttons are in failure.txt beside it.\n", picture);
}

}  // namespace lantern
