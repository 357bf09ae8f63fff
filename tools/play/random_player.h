#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/core/error.h"
#include "play/screen_search.h"

namespace lantern {

class Playthrough;

/// A restless player on a poor connection, who taps whatever answers, presses back, waits and lets the phone sleep.
/// It never quits and never loads another account. Its choices follow from its seed alone.
class RandomPlayer {
public:
    RandomPlayer(Playthrough& game, unsigned seed) : game_(game), random_(seed) {}

    /// Ends on the battlefield with no reply held. Throws, with the last actions, on a contained error, when the
    /// fights have stopped, or when there is no way back to the battlefield.
    void Play(int actions);

private:
    void Act();
    /// Returns whether anything answers.
    bool TapSomething();
    std::optional<ScreenItem> ChooseControl();
    void Back();
    void Release();
    void ReturnToField();
    void WatchFights();
    void CheckFightsGoOn();
    void CheckErrors();
    void Note(std::string action);
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    Playthrough& game_;
    std::mt19937 random_;
    ContainedErrors errors_;
    std::map<std::string, int> tapsByPath_;
    std::deque<std::string> lastActions_;
    /// Actions left until replies come through again.
    std::size_t holdFor_ = 0;
    std::size_t requestsSeen_ = 0;
    int fightReports_ = 0;
    /// In game time.
    double lastFight_ = 0;
};

}  // namespace lantern
