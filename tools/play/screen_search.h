#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace lantern {

class GameObject;

/// Something to look for on the screen: an object by its path, or a text.
struct Target {
    /// The end of an object's path, in which "*" stands for any names in between and "(Clone)" may be left out.
    std::string path;
    /// All or part of what the player reads. With a text, `path` names what it must lie in.
    std::optional<std::string> text;
    /// Which of several matches, counted from 1 in drawing order.
    std::optional<int> nth;

    std::string Describe() const;
};

/// An active object of a canvas.
struct ScreenItem {
    Ref<GameObject> object;
    /// What masks and the screen's edges leave of it.
    Rect visible;
    /// Its centre, whether or not that can be seen.
    Vec2 centre;
    std::string text;
    /// Neither cut off entirely nor faded out.
    bool shows = false;
};

/// In drawing order, those that are scrolled out of view included.
std::vector<ScreenItem> ScreenItems();

/// What matches, in view or not. `nth` counts both kinds, so that a row keeps its number as its list scrolls.
std::vector<ScreenItem> Search(const Target& target);
/// The matches that the player can see.
std::vector<ScreenItem> SearchShown(const Target& target);

/// Why a touch on the middle of the item would not reach it; none when it would.
std::optional<std::string> TouchProblem(const ScreenItem& item);
/// The same, and also when no control would answer the touch.
std::optional<std::string> TapProblem(const ScreenItem& item);

/// One line for each visible text and control, with its path.
std::string DescribeScreen();

}  // namespace lantern
