#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/core/error.h"
#include "play/hostile_replies.h"
#include "play/screen_search.h"

namespace lantern {

class Playthrough;

/// A restless player on a poor connection, who taps whatever answers, presses back, waits and lets the phone sleep.
/// It never quits and never loads another account. Its choices follow from its seed alone.
///
/// On a hostile server many replies come spoiled. The game may then contain errors, but it must go on: whenever the
/// player heads back to the battlefield the replies are sound again, and the way back and the request queue must
/// still work. On a flaky network replies are lost after the server acted, and the game must lose nothing by it.
class RandomPlayer {
public:
    enum class Network { Sound, Hostile, Flaky };

    RandomPlayer(Playthrough& game, unsigned seed, Network network = Network::Sound);

    /// Ends on the battlefield with no reply held and no request waiting. Throws, with the last actions, when the
    /// fights have stopped, when there is no way back to the battlefield, when requests stay queued, and on a
    /// contained error unless the server is hostile.
    void Play(int actions);

private:
    void Act();
    /// Returns whether anything answers.
    bool TapSomething();
    std::optional<ScreenItem> ChooseControl();
    void Back();
    void Release();
    /// Until the landmark can be tapped, on a battlefield that is not paused.
    void ReturnToField(const char* landmark = "SettingButton");
    void CheckQueueMovesOn();
    void WatchFights();
    void CheckFightsGoOn();
    void RestartStage();
    void CheckErrors();
    void Note(std::string action);
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    Playthrough& game_;
    std::mt19937 random_;
    unsigned seed_;
    ContainedErrors errors_;
    std::optional<HostileReplies> hostile_;
    bool flaky_;
    /// Whether replies are being spoiled now.
    bool spoiling_ = false;
    int repliesSpoiled_ = 0;
    int errorsContained_ = 0;
    /// Since the last fight began or ended.
    bool restartedStage_ = false;
    std::map<std::string, int> tapsByPath_;
    std::deque<std::string> lastActions_;
    std::deque<std::string> lastSpoiled_;
    /// Actions left until replies come through again.
    std::size_t holdFor_ = 0;
    std::size_t requestsSeen_ = 0;
    int fightReports_ = 0;
    /// In game time.
    double lastFight_ = 0;
};

}  // namespace lantern
