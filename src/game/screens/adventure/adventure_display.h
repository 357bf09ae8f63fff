#pragma once

#include <string>
#include <string_view>

#include "game/character/adventure.h"

// What the adventure tab, its rows and its popups show alike.

namespace lantern {

class TextReward;

/// Shows or hides the object of a component.
void Show(const auto& component, bool shown) {
    component->Owner().SetActive(shown);
}

/// Whether it is drawn as a run, as opposed to an upgrade.
bool ShowsAsRun(const Adventure& adventure);

/// What `runs` runs pay at `level`, where -1 is its own; blank when it has no reward.
void ShowRunReward(TextReward& view, const Adventure& adventure, int runs = 1, int level = -1);
/// Its bonus or reward now, and after one more upgrade.
void ShowUpgradeStep(TextReward& current, TextReward& next, const Adventure& adventure);

/// The time left while it is in the `counting` state, and otherwise `idleSeconds`.
std::string AdventureTimeText(const Adventure& adventure, Adventure::State counting, int idleSeconds);
std::string CompleteNowTitle(const Adventure& adventure);

/// Whether its character has uses left today.
bool MayCompleteNow(const Adventure& adventure);
bool MayUpgradeNow(const Adventure& adventure);
/// The gems of the next use, or "-" when there is none.
std::string CompleteNowPriceText(const Adventure& adventure);
std::string UpgradeNowPriceText(const Adventure& adventure);

/// Keeps a drawing of one adventure up to date.
class AdventureWatch : public Tracked {
public:
    /// Anything may have changed.
    Event<> eventChange;
    /// A second of a run, or of an upgrade, has passed.
    Event<const Adventure&> eventRunTick, eventUpgradeTick;

    /// Replaces the watched adventure, which may be none.
    void Watch(const Ref<Adventure>& adventure);

private:
    Ref<Adventure> watched_;
};

}  // namespace lantern
