#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lantern {

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player did since the last frame. The window or a scenario fills it in before each frame.
/// Positions are in `Screen` units, from the lower left corner.
struct Input {
    /// The mouse, which follows the first finger.
    Vec2 pointer;
    bool pointerHeld = false;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    /// Notches of the wheel; positive is away from the player.
    float wheel = 0;
    /// Real fingers only.
    std::vector<Touch> touches;

    std::vector<Key> keysWentDown;
    /// Text that was finished this frame.
    std::string typed;
    /// The syllable that the input method is still composing. It stays from frame to frame.
    std::string composing;

    /// Set by the UI while a field has the focus, with the caret's place for the input method's window.
    bool wantsText = false;
    Vec2 caret;

    /// The current scene's input.
    static Input& Current();

    bool WentDown(Key key) const;
    /// Forgets what lasts only one frame.
    void EndFrame();
};

}  // namespace lantern
