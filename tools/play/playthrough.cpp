/*
 * Runs the game without a window and plays the part of its user, by writing touches, keys and text
 * into the shared Input and then running frames. Waiting goes through RunFrame, which moves a
 * simulated clock by 20 ms per frame, so durations count frames and not real time. Tap and Drag
 * first let Aim wait until the target can be reached, then act on the point it found. The wall
 * clock is replaced for the whole process while an instance lives, and its destructor puts the
 * former one back.
 */
#include "play/playthrough.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/rules/random_mt.h"
#include "game/profile/user.h"
#include "platform/offscreen_context.h"
#include "platform/platform.h"
#include "play/scripted_http.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

constexpr int kFrameMilliseconds = 20;
constexpr double kSettleSeconds = 0.4;
/// How long a player waits for a button that is still fading in or covered.
constexpr double kPatienceSeconds = 2;
constexpr int kDragFrames = 10;
constexpr int kMostScrolls = 500;

// Rounds to the nearest frame: 0.4 s is 20 frames, and less than 10 ms is none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000 / kFrameMilliseconds));
}

}  // namespace

// Built with the first picture, so that runs without pictures need no graphics context. The
// context is declared first because members are built in order and destroyed in reverse, so it
// outlives the renderer.
struct Playthrough::Painter {
    OffscreenContext context;
    FrameRenderer renderer;
};

Playthrough::Playthrough(const Options& options)
    : folder_(options.dataFolder.empty() ? temporaryFolder_.Path() : options.dataFolder),
      now_(options.start),
      http_(std::make_shared<ScriptedHttp>()) {
    // The device is in Korea wherever the run is.
    setenv("TZ", "KST-9", 1);
    // Makes the C library read TZ again. The sign in a POSIX zone is reversed: "KST-9" is nine
    // hours ahead of UTC.
    tzset();

    Settings settings = Settings::Load();
    settings.gateServerUrl.clear();
    settings.httpServerUrl = options.serverUrl;
    if (options.serverUrl.empty() && options.scene == GameSession::kMainScene) {
        server_ = std::make_unique<standin::ServerProcess>(folder_.ServerFolder());
        server_->SetSeed(options.seed);
        settings.httpServerUrl = server_->Url();
        // Game time does not run at the speed of real time, so the server is given the game's
        // clock before a request goes out.
        http_->beforeSending = [this] { server_->SetClock(now_); };
    }
    // The generator ignores the lowest bit of its seed.
    RandomMT::SetSeed(options.seed * 2);

    // Installed before the session, so that the game starts at the chosen time. Inject hands back
    // the former clock, which is kept for restoring.
    outerClock_ = WallClock::Inject([this] { return now_; });
    try {
        session_.emplace(folder_, std::move(settings), Device(), http_);
        Platform::Current().openLink = [this](const std::string& url, const std::function<void()>&) {
            linksOpened.push_back(url);
        };
        AudioListener::Current().eventPlay.Add([this](const AudioClip& clip) { soundsPlayed.push_back(clip.name); });
        Screen::Current().pixels = options.pixels;
        // Comes before the scene opens, so that the game finds the account from its first frame
        // on.
        if (!options.account.empty()) LoadAccount(options.account);
        session_->Open(options.scene);
        RunFrame();
    } catch (const std::exception&) {
        // A constructor that throws gets no destructor call. Without this, the clock would go on
        // calling a lambda whose Playthrough is gone.
        WallClock::Inject(std::move(outerClock_));
        throw;
    }
}

Playthrough::~Playthrough() {
    WallClock::Inject(std::move(outerClock_));
}

void Playthrough::RunFrame() {
    ++framesRun_;
    // The clock moves first, so that code run in the frame sees the frame's own time.
    now_ = DateTime::FromUnixMilliseconds(now_.UnixMilliseconds() + kFrameMilliseconds, now_.OffsetMinutes());
    session_->RunFrame(Time::kFixedStep);
}

double Playthrough::PlayedSeconds() const {
    return static_cast<double>(framesRun_) * kFrameMilliseconds / 1000;
}

void Playthrough::Wait(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
}

void Playthrough::Settle() {
    Wait(kSettleSeconds);
}

bool Playthrough::WaitUntil(double seconds, const std::function<bool()>& holds) {
    // Searching the screen costs more than a frame does, and nothing a player can read is gone within five.
    constexpr int kFramesBetweenLooks = 5;
    // For 2 s it counts from 100 down and looks at 100, before any frame has run, then at 95, 90
    // and so on. The look after the loop covers the last frames, and is the only one when the time
    // is zero.
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        if (frame % kFramesBetweenLooks == 0 && holds()) return true;
        RunFrame();
    }
    return holds();
}

void Playthrough::Tap(const Target& target, double heldSeconds) {
    TapAt(Aim(target, TapProblem), heldSeconds);
}

void Playthrough::TapAt(Vec2 point, double heldSeconds) {
    Touch(point);
    // With zero seconds the press still lasts the one frame that Touch runs.
    Wait(heldSeconds);
    Lift();
}

void Playthrough::Drag(const Target& target, Vec2 way) {
    DragAt(Aim(target, TouchProblem), way);
}

void Playthrough::DragAt(Vec2 point, Vec2 way) {
    Touch(point);
    // Moves in ten equal steps, one per frame, and the last lands exactly on the end point.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::Current().pointer = point + way * (static_cast<float>(frame) / kDragFrames);
        RunFrame();
    }
    // The finger rests before it lifts, so that a list does not glide on.
    Settle();
    Lift();
}

void Playthrough::ScrollTo(const Target& target) {
    for (int scroll = 0; scroll < kMostScrolls; ++scroll) {
        Ref<ScrollView> list;
        Vec2 centre;
        // The first match that lies in a list decides; later matches are ignored.
        for (const ScreenItem& match : Search(target)) {
            if (list) break;
            list = match.object->GetComponentInParent<ScrollView>();
            centre = match.centre;
        }
        if (!list) throw Error("{} is in no list", target.Describe());

        const auto items = ScreenItems();
        const Rect view = std::ranges::find(items, list->content->Owner().Parent(), &ScreenItem::object)->visible;
        const int axis = list->horizontal ? 0 : 1;
        const Vec2 middle = view.At(Vec2(0.5F));
        const float reach = view.Size()[axis] * 0.4F;
        Vec2 way(0);
        // One drag covers at most 40% of the view. In a view 1000 high with its middle at 500, a
        // target at 1200 asks for -700 and gets -400. If the list follows the finger, the target
        // is then at 800, and the -300 still wanted is within reach, so the method returns.
        way[axis] = std::clamp(middle[axis] - centre[axis], -reach, reach);
        if (std::abs(way[axis]) < reach) return;

        const float before = list->Progress();
        DragAt(middle, way);
        // A list that no longer moves is at its end. An item there may never come near the middle,
        // so being inside the view is enough.
        if (list->Progress() != before) continue;
        if (view.Contains(centre)) return;
        break;
    }
    throw Error("dragging does not bring {} into view", target.Describe());
}

void Playthrough::Type(const std::string& text) {
    if (!Input::Current().wantsText) throw Error("no input field has the focus");
    Input::Current().typed = text;
    Settle();
}

void Playthrough::Press(Key key) {
    Input::Current().keysWentDown.push_back(key);
    Settle();
}

void Playthrough::SavePicture(const std::string& path) {
    if (!painter_) painter_ = std::make_unique<Painter>();
    painter_->renderer.Capture().SavePng(path);
}

standin::ServerProcess& Playthrough::Server() {
    if (!server_) throw Error("this run has no local server");
    // Set at each access, so that what the caller does with the server happens at the present game
    // time.
    server_->SetClock(now_);
    return *server_;
}

std::string Playthrough::UserId() const {
    std::string userId = Platform::Current().preferences.GetString(User::kUserIdKey);
    if (userId.empty()) throw Error("the device has no account yet");
    return userId;
}

/// The device becomes that of a returning player, who has agreed to the rules.
void Playthrough::LoadAccount(const std::string& name) {
    // Needs the local server; Server throws when the run uses another one.
    const auto [userId, loginKey] = Server().CreateAccount(name);
    Preferences& preferences = Platform::Current().preferences;
    preferences.SetString(User::kUserIdKey, userId);
    preferences.SetString(User::kLoginKeyKey, loginKey);
    preferences.SetInt("__rule__", 1);
}

void Playthrough::Touch(Vec2 point) {
    Input& input = Input::Current();
    input.pointer = point;
    input.pointerHeld = input.pointerWentDown = true;
    // Runs a frame at once, so that the game sees the press before the pointer moves or lifts.
    RunFrame();
}

void Playthrough::Lift() {
    Input::Current().pointerHeld = false;
    Input::Current().pointerWentUp = true;
    Settle();
}

Vec2 Playthrough::Aim(const Target& target, Problem problem) {
    std::string complaint;
    Vec2 point;
    const bool found = WaitUntil(kPatienceSeconds, [&] {
        auto matches = Search(target);
        // A label that reads exactly so is meant, rather than a sentence that contains it.
        const auto isExact = [&](const ScreenItem& item) { return item.text == target.text; };
        // Stable, so that within the exact matches and within the rest the order of Search is
        // kept.
        std::stable_partition(matches.begin(), matches.end(), isExact);
        // Set anew at each look, so that the error describes the last one.
        complaint = "is not on the screen";
        for (const ScreenItem& match : matches) {
            const auto obstacle = problem(match);
            point = match.visible.At(Vec2(0.5F));
            if (!obstacle) return true;
            // Only the best match explains a failure; obstacles of the others would mislead.
            if (&match == &matches.front()) complaint = fmt::format("({}) {}", match.object->Path(), *obstacle);
        }
        return false;
    });
    if (!found) throw Error("{} {}", target.Describe(), complaint);
    return point;
}

}  // namespace lantern
