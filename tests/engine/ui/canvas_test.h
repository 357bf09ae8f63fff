#pragma once

#include <fmt/format.h>

#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_tree.h"
#include "support/scene_test.h"

namespace lantern {

/// A 1280 x 720 canvas to fill, and a finger to touch it with.
class CanvasTest : public SceneTest {
protected:
    /// `children` is a YAML map, indented by nothing.
    static void LoadCanvas(std::string_view children) {
        std::string yaml = "children:\n  Canvas:\n    Canvas:\n    children:\n      ";
        for (const char letter : children) yaml += letter == '\n' ? "\n      " : std::string(1, letter);
        LoadScene(yaml);
    }

    template <class T>
    T& On(const std::string& path) const {
        return At<T>("Canvas/" + path);
    }

    /// What shows of an object, as "left bottom right top" on the screen.
    std::string Place(const std::string& path) const {
        for (const UiNode& node : ShownUiNodes()) {
            const Rect rect = node.VisibleRect();
            if (scene.Find("Canvas/" + path) != node.object || rect.IsEmpty()) continue;
            return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
        }
        return "nowhere";
    }

    static void Frame() { RunInteractiveFrame(Time::kFixedStep); }
    static void MoveTo(Vec2 point) {
        Input::Current().pointer = point;
        Frame();
    }
    static void Press(Vec2 point) {
        Input::Current().pointerWentDown = Input::Current().pointerHeld = true;
        MoveTo(point);
    }
    static void Lift() {
        Input::Current().pointerWentUp = true;
        Input::Current().pointerHeld = false;
        Frame();
    }
    static void Tap(Vec2 point) {
        Press(point);
        Lift();
    }
};

}  // namespace lantern
