#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lantern {

/// The games service: the player's sign-in, leaderboards and achievements.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual void Activate(const std::string& clientId) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    /// 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace lantern
