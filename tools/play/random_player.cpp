#include "play/random_player.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/ui/control.h"
#include "game/profile/http_network_manager.h"
#include "play/playthrough.h"
#include "play/scripted_http.h"

namespace lantern {
namespace {

constexpr int kActionsBetweenReturns = 100;
constexpr int kMostStepsBack = 400;
constexpr std::size_t kActionsRemembered = 25;
/// Game seconds; well beyond the time limit of any fight.
constexpr double kLongestFight = 400;
/// Real seconds; beyond the HTTP client's time-out and the game's pause before it sends a request again.
constexpr double kLongestQueue = 30;
/// Of the replies on a flaky network.
constexpr int kLostPercent = 15;

bool IsForbidden(const std::string& path) {
    return path.ends_with("/Confirm") &&
           (path.find("QuitPopup") != path.npos || path.find("LoadGameFrame") != path.npos);
}

bool CanTap(const std::string& path) {
    return std::ranges::any_of(Search({.path = path}), [](const ScreenItem& item) { return !TapProblem(item); });
}

}  // namespace

RandomPlayer::RandomPlayer(Playthrough& game, unsigned seed, Network network)
    : game_(game), random_(seed), seed_(seed), flaky_(network == Network::Flaky) {
    // Its own stream, so that a hostile run taps as a sound one would until the first spoiled reply.
    if (network == Network::Hostile) hostile_.emplace(seed ^ 0x5eedU);
}

void RandomPlayer::Play(int actions) {
    requestsSeen_ = game_.Http().sent.size();
    lastFight_ = Time::Now();
    if (hostile_) {
        spoiling_ = true;
        game_.Http().beforeReplying = [this](const std::string& path, HttpResponse& response) {
            if (!spoiling_) return;
            response.body = hostile_->Spoil(response.body);
            if (hostile_->changes.empty()) return;
            ++repliesSpoiled_;
            const std::string change = fmt::format("{}: {}", path, fmt::join(hostile_->changes, "; "));
            LogInfo("random: spoiled {}", change);
            lastSpoiled_.push_back(change);
            if (lastSpoiled_.size() > kActionsRemembered) lastSpoiled_.pop_front();
        };
    }
    const int lostBefore = game_.Http().RepliesLost();
    // Its own stream, as for a hostile server.
    if (flaky_) game_.Http().SetFlaky(kLostPercent, seed_ ^ 0xf1a7U);
    // The server and the network are sound again however the play ends.
    const std::shared_ptr<void> mendServer(nullptr, [this](void*) {
        if (hostile_) game_.Http().beforeReplying = {};
        if (flaky_) game_.Http().SetFlaky(0);
    });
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
        std::string spoiled;
        if (!lastSpoiled_.empty())
            spoiled = fmt::format("\nThe last spoiled replies:\n  {}", fmt::join(lastSpoiled_, "\n  "));
        throw Error("at random action {}, {}\nThe last actions:\n  {}{}", action, error.what(),
                    fmt::format("{}", fmt::join(lastActions_, "\n  ")), spoiled);
    }
    if (hostile_)
        LogWarning("random: {} actions; {} replies spoiled; {} errors contained", actions, repliesSpoiled_,
                   errorsContained_);
    if (flaky_) LogWarning("random: {} actions; {} replies lost", actions, game_.Http().RepliesLost() - lostBefore);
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

/// By the back key, and by tapping where that does not help, as in the tutorial or a dungeon. The replies on the way
/// are sound, so whatever spoiled ones did must not stand in the way.
void RandomPlayer::ReturnToField(const char* landmark) {
    if (holdFor_ > 0) Release();
    const bool wasSpoiling = std::exchange(spoiling_, false);
    if (flaky_) game_.Http().SetFlaky(0);
    game_.Settle();
    CheckQueueMovesOn();
    for (int step = 0; Time::Scale() == 0 || !CanTap(landmark); ++step) {
        if (step == kMostStepsBack)
            throw Error("the player is locked out: no way leads back to a running battlefield and {}", landmark);
        if (Below(5) < 3 || !TapSomething()) Back();
        CheckErrors();
    }
    CheckQueueMovesOn();
    CheckErrors();
    spoiling_ = wasSpoiling;
    if (flaky_) game_.Http().SetFlaky(kLostPercent);
}

/// With every reply coming through, what is queued goes out and is answered at once, so the queue empties.
void RandomPlayer::CheckQueueMovesOn() {
    const auto& network = *HttpNetworkManager::instance;
    if (network.isFinishedNetwork) throw Error("the game has stopped talking to the server");
    if (game_.WaitUntil(kLongestQueue, [&] { return network.reqQueue.empty(); })) return;
    throw Error("the request queue is stuck: {} requests wait, the first for {}", network.reqQueue.size(),
                network.reqQueue.front().path);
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
        restartedStage_ = false;
    }
    if (Time::Now() - lastFight_ <= kLongestFight) return;
    if (hostile_ && !restartedStage_) return RestartStage();
    throw Error("the game is frozen: no fight has begun or ended for {} s", kLongestFight);
}

/// A stage whose start or end the game could not read stays as it is until the player picks a stage on the stage
/// bar, as after a refused start. So does this player, once, before it calls the game frozen.
void RandomPlayer::RestartStage() {
    constexpr const char* kCurrentStage = "StageBar/Current";
    restartedStage_ = true;
    ReturnToField(kCurrentStage);
    Note("tap the current stage");
    const bool wasSpoiling = std::exchange(spoiling_, false);
    game_.Tap({.path = kCurrentStage});
    spoiling_ = wasSpoiling;
    lastFight_ = Time::Now();
}

void RandomPlayer::CheckErrors() {
    const auto errors = errors_.Take();
    if (errors.empty()) return;
    if (!hostile_) throw Error("the game met an error: {}", errors.front());
    errorsContained_ += static_cast<int>(errors.size());
    constexpr std::size_t kErrorsNoted = 3;
    for (std::size_t error = 0; error < std::min(errors.size(), kErrorsNoted); ++error)
        Note("contained: " + errors[error].substr(0, 200));
}

void RandomPlayer::Note(std::string action) {
    LogInfo("random: {}", action);
    lastActions_.push_back(std::move(action));
    if (lastActions_.size() > kActionsRemembered) lastActions_.pop_front();
}

}  // namespace lantern
