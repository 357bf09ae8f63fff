/*
 * Sends the game's requests over real HTTP, one after another, inside Poll. Each request moves
 * from unsent_ to answered_, and from there to its callback or, when its reply is made late, to
 * late_. A hold stops only the step out of answered_, so the server still acts on new requests.
 */
#include "play/scripted_http.h"

#include "engine/core/error.h"

namespace lantern {
namespace {

/// As long as the game's HTTP client waits for a reply.
constexpr double kTimeOutSeconds = 20;

std::string PathOf(const std::string& url) {
    const auto slash = url.find('/', url.find("//") + 2);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

}  // namespace

void ScriptedHttp::Send(HttpRequest request, Callback onDone) {
    sent.push_back({PathOf(request.url), request.body});
    unsent_.push_back({std::move(request), std::move(onDone)});
}

void ScriptedHttp::Poll() {
    if (!unsent_.empty()) beforeSending();
    for (; !unsent_.empty(); unsent_.pop_front()) {
        Exchange& exchange = answered_.emplace_back(std::move(unsent_.front()));
        // Once set, holding_ stays until Release, and it keeps back everything in answered_, also
        // what was answered earlier in the same poll.
        holding_ |= holdFrom_ && (holdFrom_->empty() || *holdFrom_ == PathOf(exchange.request.url));
        onStage(Stage::Sending);
        wire_.Send(exchange.request, [&](const HttpResponse& response) { exchange.response = response; });
        wire_.Finish();
        onStage(Stage::Answered);
    }
    // Runs before the hold is looked at, so a late reply falls due even during a hold.
    while (!late_.empty() && late_.front().timeOut <= WallClock::Now()) {
        Late late = std::move(late_.front());
        late_.pop_front();
        Deliver(late.exchange);
    }
    if (holding_ || answered_.empty()) return;
    for (Exchange& exchange : std::exchange(answered_, {})) {
        if (!Lose(exchange)) Deliver(exchange);
    }
}

void ScriptedHttp::Deliver(Exchange& exchange) {
    if (beforeReplying && exchange.response.error.empty())
        beforeReplying(PathOf(exchange.request.url), exchange.response);
    Contain("HTTP reply", [&] { exchange.onDone(exchange.response); });
    onStage(Stage::Delivered);
}

bool ScriptedHttp::Lose(Exchange& exchange) {
    // With 30, rolls of 0 to 29 lose the reply; 100 loses each one.
    if (flakyPercent_ == 0 || static_cast<int>(flakyDice_() % 100) >= flakyPercent_) return false;
    ++repliesLost_;
    if (flakyDice_() % 2 == 0) {
        exchange.response = {.error = "the connection broke"};
        // Poll delivers the error at once.
        return false;
    }
    exchange.response = {.error = "the reply came after the time-out"};
    late_.push_back({std::move(exchange), WallClock::Now().AddSeconds(kTimeOutSeconds)});
    return true;
}

void ScriptedHttp::SetFlaky(int percent, std::optional<unsigned> seed) {
    flakyPercent_ = percent;
    if (seed) flakyDice_.seed(*seed);
}

void ScriptedHttp::Release() {
    holdFrom_.reset();
    holding_ = false;
}

void ScriptedHttp::Drop() {
    for (Exchange& exchange : answered_) exchange.response = {.error = "the connection broke"};
    Release();
}

}  // namespace lantern
