#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "play/playthrough.h"

namespace lantern {

/// Kills the game at random moments and checks what the next start finds. On one data folder it starts the game
/// again and again, plays at random, and ends the game's process with SIGKILL after a random delay. After each kill
/// the device must still hold the account that it was given, the server must still hold everything that it had
/// answered, and the next start must log in to that account and agree with the server.
///
/// The game keeps a record of the last request that the server answered, which the checks read. The seed fixes the
/// play and the delays; where in the game a kill lands also depends on the speed of the machine.
class KillRunner {
public:
    struct Options {
        /// Empty for a temporary one.
        std::string dataFolder;
        int seed = 1;
        int kills = 3;
        /// The delays are spread evenly up to this, in real seconds, so that some land during the start.
        double longestLife = 6;
    };

    explicit KillRunner(Options options) : options_(std::move(options)) {}

    /// Prints a line for each kill. Returns whether every check held.
    /// The calling process must have one thread, and must not have run the game itself.
    bool Play();

    /// What the game last wrote about its requests, as kept in the record file.
    struct Record {
        /// The account that the device had been told of; empty before the first login.
        std::string deviceUserId;
        /// The device's account as the server held it after its last answer, with the clock of that moment.
        std::optional<Json> account;
        DateTime now;
        /// A request was on its way when the record was written, so the server may be one answer further.
        bool sending = false;
        int answered = 0;
    };

    /// Problems with what a kill left in the data folder, the server's account among them. `deviceUserId` is the
    /// account that the device has kept so far, and is set when it keeps its first.
    static std::vector<std::string> CheckFolder(const std::string& folder, std::string& deviceUserId,
                                                const std::optional<Record>& record);
    /// Problems with how the server's account stands after a kill, given the record of before it.
    static std::vector<std::string> CheckAccount(const Record& record, const Json& userInfoNow);

private:
    int PlayUntilKilled(int round, DateTime start) const;
    int CheckStart(int round, DateTime start) const;
    Playthrough::Options GameOptions(int round, DateTime start) const;
    std::optional<Record> ReadRecord() const;
    void WriteRecord(const Record& record) const;
    void KeepRecord(Playthrough& game) const;

    Options options_;
    std::string recordFile_;
};

}  // namespace lantern
