#include "platform/window.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/renderer_tuning.h"

namespace lantern {
namespace {

std::optional<Key> KeyFor(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        // Holding the back key must not close one frame after another.
        case SDLK_ESCAPE: return event.repeat ? std::nullopt : std::optional(Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

/// The game measures upwards from the lower left corner, the window downwards from the upper left.
Vec2 ToUnits(Vec2 share, const Screen& screen) {
    return Vec2(share.x, 1 - share.y) * screen.Size();
}

Vec2 PointsOf(SDL_Window* window) {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return glm::max(points, 1);
}

/// Fingers are matched with the touches of the last frame by their order.
void ReadFingers(Input& input, const Screen& screen) {
    std::erase_if(input.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    std::size_t count = 0;
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        const SDL_TouchID device = SDL_GetTouchDevice(index);
        if (SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT) continue;
        for (int slot = 0; slot < SDL_GetNumTouchFingers(device); ++slot, ++count) {
            const SDL_Finger& finger = *SDL_GetTouchFinger(device, slot);
            const Vec2 position = ToUnits({finger.x, finger.y}, screen);
            if (count == input.touches.size()) {
                input.touches.push_back({position, TouchPhase::Began});
            } else {
                Touch& touch = input.touches[count];
                touch = {position, touch.position == position ? TouchPhase::Stationary : TouchPhase::Moved};
            }
        }
    }
    for (; count < input.touches.size(); ++count) input.touches[count].phase = TouchPhase::Ended;
}

}  // namespace

glm::ivec2 FittedWindowSize(glm::ivec2 wanted, glm::ivec2 usable, bool grow) {
    wanted = glm::max(wanted, 1);
    if (usable.x <= 0 || usable.y <= 0 || (!grow && wanted.x <= usable.x && wanted.y <= usable.y)) return wanted;
    const double scale = std::min(static_cast<double>(usable.x) / wanted.x, static_cast<double>(usable.y) / wanted.y);
    return glm::max(glm::ivec2(glm::floor(glm::dvec2(wanted) * scale)), 1);
}

glm::ivec2 FittedWindowSize(glm::ivec2 wanted, const DesktopBox& usable, const WindowFrame& frame, bool grow) {
    if (usable.size.x <= 0 || usable.size.y <= 0) return FittedWindowSize(wanted, usable.size, grow);
    const glm::ivec2 framed(frame.left + frame.right, frame.top + frame.bottom);
    // However large the frame, the window keeps a point of its own.
    const glm::ivec2 room = glm::max(usable.size - glm::max(framed, 0), 1);
    return FittedWindowSize(wanted, room, grow);
}

std::optional<glm::ivec2> PlacedWindowCorner(glm::ivec2 size, const DesktopBox& usable, const WindowFrame& frame) {
    if (usable.size.x <= 0 || usable.size.y <= 0) return std::nullopt;
    const glm::ivec2 outer = size + glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    return usable.corner + (usable.size - outer) / 2 + glm::ivec2(frame.left, frame.top);
}

Window::Video::Video() {
    TuneSoftwareRenderer();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // On X the context comes through GLX, SDL's default. Through EGL the window opened in 75 ms in place of 100, but
    // the software rasteriser then sends each frame to the display without shared memory: at a stage the display took
    // 28 % of a core in place of 3 %, and the game 100 % in place of 92 %.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // With no display SDL falls back on a driver that shows nothing.
    if (!started || SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        SDL_Quit();
        throw Error("there is no display to open the game on; run it from a desktop");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<glm::ivec2> chosenSize, const SizeKnown& sizeKnown)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext), chosenSize_(chosenSize) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With a stencil the depths take the one form that an off-screen picture of them can be copied from.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // The panels of the desktop are left clear, and the window is centred in what they leave.
    const glm::ivec2 own = Screen().pixels;
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 0, 0};
    const DesktopBox usable{{area.x, area.y}, {area.w, area.h}};
    // The game's own shape fills what the desktop leaves; a size that the player chose is kept where it fits.
    const glm::ivec2 wanted = chosenSize.value_or(own);
    const glm::ivec2 size = FittedWindowSize(wanted, usable, {}, !chosenSize);
    const glm::ivec2 place = PlacedWindowCorner(size, usable, {}).value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
    if (sizeKnown) {
        float dpi = Screen().dpi;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = Screen().dpi;
        sizeKnown(size, dpi);
    }
    window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw Error("a window with OpenGL ES 3 cannot be opened: {}", SDL_GetError());
    FitFrame(usable, wanted, size, !chosenSize, own / 2);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::FitFrame(const DesktopBox& usable, glm::ivec2 wanted, glm::ivec2 asked, bool grow, glm::ivec2 least) {
    // The desktop frames a window as it shows it, and tells the frame in an event, so it is known only once the events
    // are read (they stay queued for `Poll`). Where there is none, or the desktop does not tell, the window stays as it
    // opened, and so does a size that the desktop chose in place of the one asked.
    SDL_PumpEvents();
    WindowFrame frame;
    glm::ivec2 opened{0};
    SDL_GetWindowSize(window_.get(), &opened.x, &opened.y);
    const bool framed =
        SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
        frame.top + frame.left + frame.bottom + frame.right > 0 && opened == asked;
    const glm::ivec2 size = framed ? FittedWindowSize(wanted, usable, frame, grow) : asked;
    // Set first: a desktop may take the new least size as a new size as well.
    least = glm::min(least, size);
    SDL_SetWindowMinimumSize(window_.get(), least.x, least.y);
    if (!framed) return;
    if (size != asked) SDL_SetWindowSize(window_.get(), size.x, size.y);
    // Centred with its frame, which the desktop hung from where the window alone would have been centred.
    if (const auto corner = PlacedWindowCorner(size, usable, frame))
        SDL_SetWindowPosition(window_.get(), corner->x, corner->y);
}

Window::~Window() = default;

void Window::Poll(Input& input, Screen& screen) {
    FollowTextFocus(input, screen);
    // A press, a release or a key ends the batch, so that a slow frame still sees them one by one and in order.
    const auto full = [&] { return input.pointerWentDown || input.pointerWentUp || !input.keysWentDown.empty(); };
    for (SDL_Event event; !full() && SDL_PollEvent(&event);) Handle(event, input, screen);

    SDL_GL_GetDrawableSize(window_.get(), &screen.pixels.x, &screen.pixels.y);
    screen.pixels = glm::max(screen.pixels, 1);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
        screen.dpi = dpi;
    ReadFingers(input, screen);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::ReleaseContext() {
    SDL_GL_MakeCurrent(window_.get(), nullptr);
}

void Window::TakeContext() {
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0)
        throw Error("the window's OpenGL ES context cannot be made current: {}", SDL_GetError());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

std::optional<glm::ivec2> Window::ChosenSize() const {
    if (!resized_ || SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))
        return chosenSize_;
    return glm::ivec2(PointsOf(window_.get()));
}

bool Window::IsHidden() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

void Window::LetScreenSleep(bool may) {
    may ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::Handle(const SDL_Event& event, Input& input, const Screen& screen) {
    const auto movePointer = [&](int x, int y) {
        input.pointer = ToUnits(Vec2(x, y) / PointsOf(window_.get()), screen);
    };
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            // Only a size that the player or the desktop gave is told so, not the one the game gave it for its frame.
            if (event.window.event == SDL_WINDOWEVENT_RESIZED) resized_ = true;
            break;
        case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            movePointer(event.button.x, event.button.y);
            input.pointerHeld = event.type == SDL_MOUSEBUTTONDOWN;
            (input.pointerHeld ? input.pointerWentDown : input.pointerWentUp) = true;
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyFor(event.key)) input.keysWentDown.push_back(*key);
            break;
        case SDL_TEXTINPUT:
            input.typed += event.text.text;
            input.composing.clear();
            break;
        case SDL_TEXTEDITING: input.composing = event.edit.text; break;
        default: break;
    }
}

void Window::FollowTextFocus(const Input& input, const Screen& screen) {
    if (input.wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        input.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!input.wantsText) return;
    const Vec2 share = input.caret / screen.Size();
    const glm::ivec2 caret(Vec2(share.x, 1 - share.y) * PointsOf(window_.get()));
    const SDL_Rect place{caret.x, caret.y, 1, 1};
    SDL_SetTextInputRect(&place);
}

}  // namespace lantern
