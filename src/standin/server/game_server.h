#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "standin/server/call.h"
#include "standin/shared_clock.h"

namespace lantern::standin {

/// The game server without its transport. It checks a request's envelope and runs its action in one transaction.
/// Any thread may call it; actions run one at a time. The tables must be loaded.
class GameServer {
public:
    using Work = std::function<void(Call&)>;

    /// Older clients are told to update.
    static constexpr int kOldestBuild = 52;

    explicit GameServer(const std::string& dataFolder);

    /// Whatever goes wrong is answered as a refusal. `requestKey` is the request's "Idempotency-Key" header, or empty
    /// when it has none: an action that was answered under the same key, path and body is answered alike again
    /// without acting, and the same key with another path or body is refused.
    Json Handle(std::string_view path, std::string_view body, std::string_view requestKey = {});
    static Json RefusalReply(std::string_view reason);

    // The rest is for the control channel and for tests. No request leads here.

    /// The clock stands at `now` from here on.
    void SetClock(DateTime now);
    /// From here on the clock is read from `clock` as each action begins, once it has been set, and stands where
    /// `SetClock` put it until then. It must outlive the server.
    void FollowClock(const SharedClock& clock);
    void SetSeed(int seed);
    /// Runs `work` like an action, for the account `userId` unless that is empty, and gives the reply. Errors pass.
    Json Run(std::string_view userId, const Work& work);
    /// An empty `path` stands for any action that is not polled.
    void RefuseNext(std::string path, std::string reason, int times);
    /// Runs `work` as part of the account's next successful action.
    void AddToNextAction(const std::string& userId, Work work);

private:
    struct PlannedRefusal {
        std::string path;
        std::string reason;
        int times;
    };

    DateTime Now() const;
    Json Dispatch(std::string_view path, std::string_view body, std::string_view requestKey);
    void RaisePlannedRefusal(std::string_view path, bool polled);

    std::mutex mutex_;
    Database database_;
    AccountStore accounts_{database_};
    Dice dice_;
    std::optional<DateTime> clock_;
    const SharedClock* sharedClock_ = nullptr;
    std::vector<PlannedRefusal> plannedRefusals_;
    std::map<std::string, std::vector<Work>> additions_;
};

}  // namespace lantern::standin
