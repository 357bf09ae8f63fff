/*
 * Forks the game into a child process, kills it after a random delay and inspects what it left on
 * disk, round after round on one data folder. Parent and child share no memory after the fork: the
 * child rewrites the record file as its requests move on, and the parent reads it once the child
 * is dead. A round then starts a second child that is not killed and compares itself with the
 * server. The account id and the start time carry over between rounds, and the first failed check
 * ends the run.
 */
#include "play/kill_runner.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "game/profile/user.h"
#include "platform/platform.h"
#include "play/agreement.h"
#include "play/random_player.h"
#include "play/scripted_http.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// Exit codes of the game's processes; others are crashes and the sanitizers' findings.
constexpr int kHeld = 0;
// Start returns this when the work throws, so that Ending can tell a failed check from a crash.
constexpr int kFailed = 3;
/// More than a killed game can reach before its delay runs out.
constexpr int kEndlessPlay = 1'000'000;
// Divides the delay: with a longest life of 6 s, kills fall within the first 2 s while no account
// is kept.
constexpr double kSoonerBeforeAnAccount = 3;
/// Time passes between two starts of the game, as it would on a phone.
constexpr double kSecondsBetweenStarts = 60;

/// Replaces the file in one step; the record only has to outlive the game's process, not the machine.
void Replace(const std::string& path, const std::string& bytes) {
    // The new file lies beside the old one, because a rename replaces its target in one step only
    // within a file system. The stream is a temporary, so it is closed before the rename. A kill
    // between the two steps leaves the previous record whole.
    const std::string temporary = path + ".new";
    std::ofstream(temporary, std::ios::binary | std::ios::trunc) << bytes;
    fs::rename(temporary, path);
}

// Reads the preferences of the game in this process, so callers build their Playthrough first.
std::string DeviceUserId() {
    return Platform::Current().preferences.GetString(User::kUserIdKey);
}

/// Runs `work` in a process of its own, which ends with this one, and returns that process.
template <class Work>
pid_t Start(Work work) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Error("the game's process cannot be started");
    if (child > 0) return child;
    // A fork clears this setting in the child, so it has to be made here and not before.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int code = kFailed;
    try {
        code = work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::fflush(nullptr);
    // The child has copies of the caller's locals, the TemporaryFolder of Play among them. Leaving
    // by _exit runs none of their destructors. It does not flush the streams either, hence the
    // flush above.
    _exit(code);
}

/// A description of how a process ended that is not `kHeld`; empty when it is.
std::string Ending(int status) {
    // The exit code means something only for a process that exited, so WIFEXITED is asked first.
    // Code 3 gives "it failed", a segmentation fault gives "it crashed" with the signal's name,
    // and exit code 1 gives "it crashed (exit code 1)".
    if (WIFEXITED(status) && WEXITSTATUS(status) == kHeld) return {};
    if (WIFEXITED(status) && WEXITSTATUS(status) == kFailed) return "it failed";
    if (WIFSIGNALED(status)) return fmt::format("it crashed ({})", strsignal(WTERMSIG(status)));
    return fmt::format("it crashed (exit code {})", WEXITSTATUS(status));
}

// Blocks until the child is gone and reaped; a signal that interrupts the wait only repeats it.
int AwaitEnd(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw Error("the game's process is lost");
    }
    return status;
}

/// From the title to the battlefield, agreeing to the rules if the device has not yet.
void LogIn(Playthrough& game) {
    if (!Platform::Current().preferences.HasKey("__rule__")) {
        game.Tap({.path = "Game/Toggle"});
        game.Tap({.path = "Privacy/Toggle"});
    }
    game.Tap({.path = "ButtonStart"});
    // These are seconds of game time: 1500 frames of 20 ms, however long they take to run.
    if (!game.WaitUntil(30, [] { return User::instance && User::instance->loaded; }))
        throw Error("the game does not log in");
}

}  // namespace

bool KillRunner::Play() {
    // The record lives here even when the caller names a data folder. An account from an earlier
    // run may therefore be found there, but no record of it.
    const TemporaryFolder temporary;
    if (options_.dataFolder.empty()) options_.dataFolder = temporary.Path() + "/data";
    recordFile_ = temporary.Path() + "/record.json";
    fs::create_directories(options_.dataFolder);

    std::mt19937 random(static_cast<unsigned>(options_.seed));
    std::uniform_real_distribution<double> delays(0, options_.longestLife);
    std::string deviceUserId;
    DateTime start = Playthrough::Options().start;
    int inFlight = 0;
    for (int round = 1; round <= options_.kills; ++round) {
        // Until the device keeps an account, kills come sooner, so that they cut the first start at several points.
        const double delay = delays(random) / (deviceUserId.empty() ? kSoonerBeforeAnAccount : 1);
        // A kill during the start then counts none of the last start's requests.
        if (auto last = ReadRecord()) {
            // Only the count is cleared. The account and `sending` stay, because a kill before
            // KeepRecord runs leaves them as the latest word on the server.
            last->answered = 0;
            WriteRecord(*last);
        }
        const pid_t game = Start([&] { return PlayUntilKilled(round, start); });
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        int status = 0;
        // With WNOHANG the call returns 0 while the child still runs. Getting its id back means
        // that it ended by itself, which fails the run whatever its exit code. A child not yet
        // reaped keeps its process id, so the kill below cannot hit another process.
        if (waitpid(game, &status, WNOHANG) == game) {
            fmt::print("kill {}: the game ended before it was killed: {}\n", round, Ending(status));
            return false;
        }
        kill(game, SIGKILL);
        // The folder and the record are read only after this, when the game can no longer write to
        // them.
        AwaitEnd(game);

        const auto record = ReadRecord();
        std::vector<std::string> problems = CheckFolder(options_.dataFolder, deviceUserId, record);
        // If the last start was 10:00:00 and the record says 10:00:30, the next start is 10:01:30.
        // A kill before the record was rewritten leaves an older time in it, and the maximum then
        // keeps the start from going back.
        if (record) start = std::max(start, record->now).AddSeconds(kSecondsBetweenStarts);
        // CheckFolder may just have filled in `deviceUserId`, so the round that first finds an
        // account checks a next start too.
        if (problems.empty() && !deviceUserId.empty()) {
            if (const std::string ending = Ending(AwaitEnd(Start([&] { return CheckStart(round, start); })));
                !ending.empty())
                problems.push_back("the next start did not hold: " + ending);
            if (const auto checked = ReadRecord())
                start = std::max(start, checked->now.AddSeconds(kSecondsBetweenStarts));
        }
        inFlight += record && record->sending;
        fmt::print("kill {} after {:.2f} s: {}, {} requests answered{}: {}\n", round, delay,
                   deviceUserId.empty() ? "no account yet" : "account " + deviceUserId, record ? record->answered : 0,
                   record && record->sending ? ", one on its way" : "",
                   problems.empty() ? "held" : fmt::format("{}", fmt::join(problems, "; ")));
        std::fflush(stdout);
        if (!problems.empty()) return false;
    }
    fmt::print("{} kills held; {} came while a request was on its way\n", options_.kills, inFlight);
    return true;
}

int KillRunner::PlayUntilKilled(int round, DateTime start) const {
    Playthrough game(GameOptions(round, start));
    // Comes before the login, so that the login's own requests are recorded.
    KeepRecord(game);
    LogIn(game);
    RandomPlayer(game, static_cast<unsigned>(options_.seed * 1000 + round)).Play(kEndlessPlay);
    return kHeld;
}

// Runs in the child. A mismatch is thrown, Start prints its text to stderr, and the parent learns
// only that the start failed.
int KillRunner::CheckStart(int round, DateTime start) const {
    Playthrough::Options options = GameOptions(round, start);
    // Another seed than the killed start's, so that the server deals out other keys.
    options.seed += 500;
    // Stands before the game, so that errors met while it is built are collected as well.
    ContainedErrors errors;
    Playthrough game(options);
    // Taken before the login. Read afterwards, an account that the login had replaced would be
    // compared with itself.
    const std::string expected = DeviceUserId();
    // The login's requests may change the account, and the next round compares the server with the
    // latest record.
    KeepRecord(game);
    LogIn(game);
    if (User::instance->userInfo->userId != expected)
        throw Error("the device logged in to {} in place of {}", User::instance->userInfo->userId, expected);
    if (const auto differences = DifferencesFromServer(game); !differences.empty())
        throw Error("the game and the server disagree:\n  {}", fmt::format("{}", fmt::join(differences, "\n  ")));
    if (const auto contained = errors.Take(); !contained.empty())
        throw Error("the game met an error: {}", contained.front());
    return kHeld;
}

std::vector<std::string> KillRunner::CheckFolder(const std::string& folder, std::string& deviceUserId,
                                                 const std::optional<Record>& record) {
    std::vector<std::string> problems;
    const std::string preferencesFile = folder + "/preferences.json";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("preferences.json.unreadable"))
            problems.push_back(fmt::format("the preferences were damaged, and set aside as {}", entry.path().string()));
    }
    // Stays empty when the file, the key or a string value is absent. That is no problem until an
    // account is known from an earlier round or from the record.
    std::string kept;
    if (fs::exists(preferencesFile)) {
        const auto stored = Json::TryParse(ReadFile(preferencesFile));
        if (!stored || !stored->IsObject()) return {"the preferences file is damaged"};
        if (const Json* userId = stored->Find(User::kUserIdKey); userId && userId->IsString())
            kept = userId->AsString();
    }
    if (!deviceUserId.empty() && kept != deviceUserId)
        problems.push_back(fmt::format("the device had account {} and now has \"{}\"", deviceUserId, kept));
    // The record takes the id once the game has it in its preferences, so from then on a kill must
    // not lose it.
    if (record && !record->deviceUserId.empty() && kept != record->deviceUserId)
        problems.push_back(
            fmt::format("the game was told of account {} but the device kept \"{}\"", record->deviceUserId, kept));
    // Set after the comparisons and only once, so that later rounds are held to the first account
    // found.
    if (deviceUserId.empty()) deviceUserId = kept;

    if (record && record->account && !kept.empty()) {
        standin::ServerProcess server(folder + "/server");
        // The account in the record was read at this clock, so both readings are taken at the same
        // game time.
        server.SetClock(record->now);
        const Json now = server.ReadAccount(kept).At("userInfo");
        for (std::string& problem : CheckAccount(*record, now)) problems.push_back(std::move(problem));
    }
    return problems;
}

// Without a recorded account there is nothing to hold the server to, and with a request under way
// any difference is accepted.
std::vector<std::string> KillRunner::CheckAccount(const Record& record, const Json& userInfoNow) {
    if (!record.account) return {};
    std::vector<std::string> differences = AccountDifferences(*record.account, userInfoNow);
    // The request on its way may have been carried out, and nothing tells what it did.
    if (record.sending || differences.empty()) return {};
    for (std::string& difference : differences)
        difference = fmt::format("since the server's last answer, {}", difference);
    return differences;
}

// Leaves the server's address at its default, because KeepRecord reads accounts through
// Playthrough::Server, which throws without a local server.
Playthrough::Options KillRunner::GameOptions(int round, DateTime start) const {
    Playthrough::Options options;
    options.dataFolder = options_.dataFolder;
    options.seed = options_.seed * 1000 + round;
    options.start = start;
    return options;
}

std::optional<KillRunner::Record> KillRunner::ReadRecord() const {
    if (!fs::exists(recordFile_)) return std::nullopt;
    const Json stored = Json::Parse(ReadFile(recordFile_));
    Record record;
    record.deviceUserId = stored.At("deviceUserId").AsString();
    // WriteRecord stores a missing account as null, which becomes an empty optional again here.
    if (const Json* account = stored.Find("account"); account && !account->IsNull()) record.account = *account;
    record.now = DateTime::FromUnixMilliseconds(stored.At("now").AsInt64(), stored.At("offset").AsInt());
    record.sending = stored.At("sending").AsBool();
    record.answered = stored.At("answered").AsInt();
    return record;
}

void KillRunner::WriteRecord(const Record& record) const {
    Replace(recordFile_, Json::Object({{"deviceUserId", record.deviceUserId},
                                       {"account", record.account.value_or(Json())},
                                       {"now", record.now.UnixMilliseconds()},
                                       {"offset", record.now.OffsetMinutes()},
                                       {"sending", record.sending},
                                       {"answered", record.answered}})
                             .Dump());
}

void KillRunner::KeepRecord(Playthrough& game) const {
    // Shared, because the handler set below runs long after this method has returned. It begins
    // with the stored record, so that a kill before the first answer still leaves the last known
    // account to check.
    auto record = std::make_shared<Record>(ReadRecord().value_or(Record{}));
    record->answered = 0;
    const auto write = [this, record] { WriteRecord(*record); };
    const auto readAccount = [&game, record] {
        const std::string userId = DeviceUserId();
        record->now = WallClock::Now();
        // Until the device has an id there is no account to read, and the recorded one stays
        // empty.
        if (!userId.empty()) record->account = game.Server().ReadAccount(userId).At("userInfo");
    };
    // A kill before the first request then shows as such.
    write();
    game.Http().onStage = [=](ScriptedHttp::Stage stage) {
        switch (stage) {
            case ScriptedHttp::Stage::Sending:
                // From here the server may hold a change that the record lacks. The account stays
                // that of the last answer, and the flag makes CheckAccount accept the difference.
                record->sending = true;
                record->now = WallClock::Now();
                break;
            case ScriptedHttp::Stage::Answered:
                // The flag, the count and the account reach the file in the single write below, so
                // a cleared flag is never stored beside an account from before this answer.
                record->sending = false;
                ++record->answered;
                readAccount();
                break;
            case ScriptedHttp::Stage::Delivered:
                // An unchanged id needs no write, as the Answered stage has stored the rest. With
                // a new id, the Answered stage may have found no account to read, so it is read
                // now.
                if (DeviceUserId() == record->deviceUserId) return;
                record->deviceUserId = DeviceUserId();
                readAccount();
                break;
        }
        write();
    };
}

}  // namespace lantern
