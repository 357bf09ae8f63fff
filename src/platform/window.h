#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Window;

namespace lantern {

struct Input;
struct Screen;

/// The size a window opens at: the largest of `wanted`'s shape that fits in `usable`, or with `grow` false `wanted`
/// itself where it fits. An unknown usable area leaves `wanted` as it is.
glm::ivec2 FittedWindowSize(glm::ivec2 wanted, glm::ivec2 usable, bool grow);

/// A box in the desktop's points: its upper left corner and its size.
struct DesktopBox {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

/// What the desktop draws round a window, in points: its title bar above and its edges.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// The size a window opens at in `usable`, the display less the desktop's panels, so that it and its frame fit there
/// together: as above, in what the frame leaves.
glm::ivec2 FittedWindowSize(glm::ivec2 wanted, const DesktopBox& usable, const WindowFrame& frame, bool grow);
/// Where a window of that size goes for it and its frame to be centred in `usable`: the corner of what it draws, inside
/// the frame. None when the usable area is unknown, which leaves the place to the desktop.
std::optional<glm::ivec2> PlacedWindowCorner(glm::ivec2 size, const DesktopBox& usable, const WindowFrame& frame);

/// The desktop window, with an OpenGL ES 3 context that is current for as long as it lives, unless it is lent to
/// another thread.
/// The mouse stands in for a finger and Escape for the back key.
class Window {
public:
    /// Told the size and the dots per inch that the window is about to open with, before the graphics driver loads,
    /// which takes most of the opening: what needs only those can be made meanwhile. The window may still end up at
    /// another size, where the desktop decides so or its frame leaves less room.
    using SizeKnown = std::function<void(glm::ivec2 size, float dpi)>;

    /// Opens at `chosenSize`, made smaller where it does not fit the display's usable area, or else at the largest size
    /// of the game's own shape that fits there; centred there, its frame too once the desktop tells how large that is.
    /// Throws, in one plain line, when there is no display.
    explicit Window(const std::string& title, std::optional<glm::ivec2> chosenSize = {},
                    const SizeKnown& sizeKnown = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Brings both up to date with what happened since the last call.
    void Poll(Input& input, Screen& screen);
    void Present();

    bool CloseRequested() const { return closeRequested_; }
    /// The size the player gave the window, or else the one it was opened with; none when neither. A maximised or
    /// full-screen window tells the size it was opened with.
    std::optional<glm::ivec2> ChosenSize() const;
    bool IsHidden() const;
    void LetScreenSleep(bool may);
    /// The size of what is drawn into, in pixels.
    glm::ivec2 DrawableSize() const;

    /// The context is current on one thread at a time: it is released on one, and then taken on another.
    void ReleaseContext();
    /// Throws when the context cannot be made current.
    void TakeContext();

private:
    /// Keeps the video system running for the window and the context, which go first.
    struct Video {
        Video();
        ~Video();
    };

    /// Makes the window smaller where it and the frame that the desktop gave it overhang `usable`; `asked` is the size
    /// it was opened with, for `wanted`. It can be made no smaller than `least`, or than it is if it is smaller still.
    void FitFrame(const DesktopBox& usable, glm::ivec2 wanted, glm::ivec2 asked, bool grow, glm::ivec2 least);
    void Handle(const SDL_Event& event, Input& input, const Screen& screen);
    void FollowTextFocus(const Input& input, const Screen& screen);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool closeRequested_ = false;
    std::optional<glm::ivec2> chosenSize_;
    bool resized_ = false;
};

}  // namespace lantern
