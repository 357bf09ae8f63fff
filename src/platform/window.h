#pragma once

#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace lantern {

struct Input;
struct Screen;

/// The desktop window, with an OpenGL ES 3 context that is current for as long as it lives.
/// The mouse stands in for a finger and Escape for the back key.
class Window {
public:
    /// Throws, in one plain line, when there is no display.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Brings both up to date with what happened since the last call.
    void Poll(Input& input, Screen& screen);
    void Present();

    bool CloseRequested() const { return closeRequested_; }
    bool IsHidden() const;
    void LetScreenSleep(bool may);

private:
    /// Keeps the video system running for the window and the context, which go first.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event, Input& input, const Screen& screen);
    void FollowTextFocus(const Input& input, const Screen& screen);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool closeRequested_ = false;
};

}  // namespace lantern
