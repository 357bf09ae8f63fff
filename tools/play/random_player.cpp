#include "play/random_player.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/ui/control.h"
#include "play/playthrough.h"
#include "play/scripted_http.h"

namespace lantern {
namespace {

constexpr int kActionsBetweenReturns = 100;
constexpr int kMostStepsBack = 400;
constexpr std::size_t kActionsRemembered = 25;
/// Game seconds; well beyond the time limit of any fight.
constexpr double kLongestFight = 400;

bool IsForbidden(const std::string& path) {
    return path.ends_with("/Confirm") &&
           (path.find("QuitPopup") != path.npos || path.find("LoadGameFrame") != path.npos);
}

bool CanTap(const std::string& path) {
    return std::ranges::any_of(Search({.path = path}), [](const ScreenItem& item) { return !TapProblem(item); });
}

}  // namespace

void RandomPlayer::Play(int actions) {
    requestsSeen_ = game_.Http().sent.size();
    lastFight_ = Time::Now();
    int action = 1;
    try {
        for (; action <= actions; ++action) {
            Act();
            CheckErrors();
            CheckFightsGoOn();
            if (action % kActionsBetweenReturns == 0) ReturnToField();
            if (action == actions) WatchFights();
        }
    } catch (const Error& error) {
        throw Error("at random action {}, {}\nThe last actions:\n  {}", action, error.what(),
                    fmt::format("{}", fmt::join(lastActions_, "\n  ")));
    }
}

void RandomPlayer::Act() {
    if (holdFor_ > 0 && --holdFor_ == 0) Release();
    const std::size_t percent = Below(100);
    if (percent < 6) {
        Back();
    } else if (percent < 7) {
        constexpr int kSleeps[] = {30, 600, 3600, 9 * 3600, 24 * 3600, 8 * 24 * 3600};
        const int seconds = kSleeps[Below(std::size(kSleeps))];
        Note(fmt::format("clock +{}s", seconds));
        game_.SetClock(WallClock::Now().AddSeconds(seconds));
        game_.Settle();
    } else if (percent < 11) {
        Note("hold");
        game_.Http().Hold();
        holdFor_ = 2 + Below(10);
    } else if (percent < 14 || !TapSomething()) {
        const std::size_t seconds = 1 + Below(3);
        Note(fmt::format("wait {}", seconds));
        game_.Wait(static_cast<double>(seconds));
    }
}

bool RandomPlayer::TapSomething() {
    const auto control = ChooseControl();
    if (!control) return false;
    const std::string path = control->object->Path();
    ++tapsByPath_[path];
    const Vec2 point = control->visible.At(Vec2(0.5F));
    Note(fmt::format("tap {} at {:.0f} {:.0f}", path, point.x, point.y));

    // Unlike a scenario's tap this one seldom settles, so that the next lands on what is still opening or closing.
    Input& input = Input::Current();
    input.pointer = point;
    input.pointerHeld = input.pointerWentDown = true;
    game_.RunFrame();
    // Some buttons repeat while they are held.
    if (Below(20) == 0) game_.Wait(1.5);
    input.pointerHeld = false;
    input.pointerWentUp = true;
    game_.RunFrame();
    for (std::size_t frames = Below(12); frames > 0; --frames) game_.RunFrame();

    if (input.wantsText) game_.Type(Below(2) == 0 ? "등불" : "<b>{0}@a.b");
    return true;
}

/// The least tried of a few, which leads deeper into the screens than a fair draw does.
std::optional<ScreenItem> RandomPlayer::ChooseControl() {
    auto items = ScreenItems();
    std::erase_if(items, [](const ScreenItem& item) {
        const auto control = item.object->GetComponent<Control>();
        return !item.shows || !control || !control->Answers();
    });
    std::optional<ScreenItem> best;
    for (int drawn = 0; drawn < 4 && !items.empty(); items.pop_back()) {
        std::swap(items[Below(items.size())], items.back());
        const std::string path = items.back().object->Path();
        if (IsForbidden(path) || TapProblem(items.back())) continue;
        ++drawn;
        if (!best || tapsByPath_[path] < tapsByPath_[best->object->Path()]) best = items.back();
    }
    return best;
}

void RandomPlayer::Back() {
    Note("back");
    game_.Press(Key::Escape);
}

void RandomPlayer::Release() {
    Note("release");
    holdFor_ = 0;
    game_.Http().Release();
}

/// By the back key, and by tapping where that does not help, as in the tutorial or a dungeon.
void RandomPlayer::ReturnToField() {
    if (holdFor_ > 0) Release();
    game_.Settle();
    for (int step = 0; Time::Scale() == 0 || !CanTap("SettingButton"); ++step) {
        if (step == kMostStepsBack) throw Error("the player is locked out: no way leads back to a running battlefield");
        if (Below(5) < 3 || !TapSomething()) Back();
        CheckErrors();
    }
    CheckErrors();
}

/// A short run would be over before a freeze showed. It takes two reports to show that one thing leads to the next.
void RandomPlayer::WatchFights() {
    ReturnToField();
    CheckFightsGoOn();
    for (const int enough = fightReports_ + 2; fightReports_ < enough; CheckFightsGoOn()) {
        game_.Wait(1);
        ReturnToField();
    }
}

void RandomPlayer::CheckFightsGoOn() {
    for (const auto& sent = game_.Http().sent; requestsSeen_ < sent.size(); ++requestsSeen_) {
        const std::string& path = sent[requestsSeen_].path;
        if (!path.starts_with("/start") && !path.starts_with("/end")) continue;
        ++fightReports_;
        lastFight_ = Time::Now();
    }
    if (Time::Now() - lastFight_ > kLongestFight)
        throw Error("the game is frozen: no fight has begun or ended for {} s", kLongestFight);
}

void RandomPlayer::CheckErrors() {
    if (const auto errors = errors_.Take(); !errors.empty()) throw Error("the game met an error: {}", errors.front());
}

void RandomPlayer::Note(std::string action) {
    LogInfo("random: {}", action);
    lastActions_.push_back(std::move(action));
    if (lastActions_.size() > kActionsRemembered) lastActions_.pop_front();
}

}  // namespace lantern
