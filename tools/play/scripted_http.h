#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>

#include "engine/core/date_time.h"
#include "platform/game_http_client.h"

namespace lantern {

/// Real HTTP in step with the frames: a request is answered before the next frame, however long the server
/// takes, so that a run repeats exactly. It can also make replies late or lose them.
class ScriptedHttp : public HttpClient {
public:
    struct Sent {
        /// Such as "/endStage".
        std::string path;
        std::string body;
    };

    /// Every request so far, oldest first.
    std::vector<Sent> sent;
    /// The replies that the server gave but the game never got, oldest first.
    std::vector<Sent> lost;
    /// Runs just before requests go to the server.
    std::function<void()> beforeSending = [] {};
    /// What a request has come to. The server has acted once it is answered, and the game knows once it is delivered.
    enum class Stage { Sending, Answered, Delivered };
    /// Runs at each stage of each request, so that a record of what the server acknowledged can be kept.
    std::function<void(Stage)> onStage = [](Stage) {};
    /// Runs on each reply that came through, with the request's path, just before the game gets it.
    std::function<void(const std::string& path, HttpResponse& response)> beforeReplying;

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;

    /// The server still handles requests, but from the next one to `path` (any, when empty) replies are kept back.
    void Hold(std::string path = {}) { holdFrom_ = std::move(path); }
    bool IsHoldingAReply() const { return holding_ && !answered_.empty(); }
    void Release();
    /// Turns the replies that were kept back into a broken connection, and ends the hold.
    void Drop();

    /// From here on about `percent` of the replies are lost after the server acted: half of them break the connection,
    /// and half come later than the game's HTTP client waits, which then reports a time-out. The same seed loses the
    /// same ones. 0 ends it, and a reply that is already late stays so. Without a seed the dice go on as they were.
    void SetFlaky(int percent, std::optional<unsigned> seed = {});
    /// How many replies were lost, by the request's path.
    const std::map<std::string, int>& RepliesLost() const { return repliesLost_; }

    bool IsIdle() const { return unsent_.empty() && answered_.empty() && late_.empty(); }

private:
    struct Exchange {
        HttpRequest request;
        Callback onDone;
        HttpResponse response;
    };

    struct Late {
        Exchange exchange;
        DateTime timeOut;
    };

    void Deliver(Exchange& exchange);
    /// Loses the reply now and then. Returns whether it is put off past the time-out rather than delivered now.
    bool Lose(Exchange& exchange);

    GameHttpClient wire_;
    std::deque<Exchange> unsent_;
    std::deque<Exchange> answered_;
    std::deque<Late> late_;
    std::optional<std::string> holdFrom_;
    bool holding_ = false;
    int flakyPercent_ = 0;
    std::mt19937 flakyDice_;
    std::map<std::string, int> repliesLost_;
};

}  // namespace lantern
