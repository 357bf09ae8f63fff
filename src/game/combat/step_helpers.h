#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/game_time.h"

// Small things that the battle's components do again and again.

namespace lantern {

/// Takes one fixed step off a running timer. True in the step in which it runs out; an infinite one never does.
inline bool CountDown(float& remaining) {
    return remaining > 0 && (remaining -= Time::kFixedStep) <= 0;
}

/// The same for a timer that starts again, carrying its overshoot so that the period does not drift.
inline bool PeriodElapsed(float& remaining, float period) {
    if (!CountDown(remaining)) return false;
    remaining += period;
    return true;
}

/// The same for a timer that stops at exactly 0.
inline bool CountDownToZero(float& remaining) {
    if (!CountDown(remaining)) return false;
    remaining = 0;
    return true;
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T, class Value>
void EraseFirst(std::vector<T>& list, const Value& value) {
    if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
}

}  // namespace lantern
