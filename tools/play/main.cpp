// lantern-play: plays a scenario on the real game, without a window.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/log.h"
#include "platform/url.h"
#include "play/kill_runner.h"
#include "play/scenario_runner.h"

// The try around the whole body turns a std::exception from either mode into one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
    using namespace lantern;
    namespace fs = std::filesystem;

    std::string file;
    std::string pictureFolder;
    bool verbose = false;
    Playthrough::Options options;
    KillRunner::Options kills;
    CLI::App program("Plays a scenario; docs/scenarios.md describes the steps");
    // Optional for the parser, because --kills takes its place; the check after parsing demands
    // one of the two.
    auto* scenario = program.add_option("file", file, "The scenario");
    auto* killing = program
                        .add_option("--kills", kills.kills,
                                    "In place of a scenario, kill random play so many times, checking each next start")
                        ->check(CLI::Range(1, 100'000))
                        ->excludes(scenario);
    program
        .add_option("--longest-life", kills.longestLife, "With --kills: the longest delay before a kill, in seconds")
        ->check(CLI::Range(0.0, 3600.0))
        ->needs(killing);
    program.add_option("--data-dir", options.dataFolder,
                       "Where the game keeps its data; a temporary folder by default");
    // CLI11 takes an empty string from a check as valid and any other as the error to show.
    program.add_option("--server", options.serverUrl, "A game server to use in place of the local stand-in")
        ->check([](const std::string& url) { return ServerUrlProblem(url).value_or(""); });
    program.add_option("--seed", options.seed, "The same seed gives the same run")->check(CLI::Range(0, 1'000'000'000));
    program.add_option("--out", pictureFolder, "Where pictures go; shots/<scenario> in the build folder by default");
    program.add_flag("--verbose", verbose, "Print the game's whole log");
    // Returns from main by itself for --help and for arguments that do not parse.
    CLI11_PARSE(program, argc, argv);
    if (!*killing && file.empty()) {
        fmt::print(stderr, "Name a scenario, or give --kills.\n");
        return 1;
    }

    if (!verbose) SetLogLevel(LogLevel::Warning);
    if (*killing) {
        // Only the folder and the seed carry over. No Playthrough has been built in this process,
        // as KillRunner requires before it forks.
        kills.dataFolder = options.dataFolder;
        kills.seed = options.seed;
        return KillRunner(kills).Play() ? 0 : 1;
    }
    // The stem drops folder and extension: "scenarios/login.json" puts its pictures in
    // "shots/login". Normalising removes the ".." from the path.
    if (pictureFolder.empty()) pictureFolder = (SiblingProgram("../shots") / fs::path(file).stem()).lexically_normal();
    // Another server keeps its own time.
    if (!options.serverUrl.empty()) options.start = WallClock::Now().ToOffset(options.start.OffsetMinutes());
    return ScenarioRunner(file, options, pictureFolder).Play() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
