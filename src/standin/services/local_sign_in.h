#pragma once

#include <vector>

#include "engine/core/json.h"
#include "platform/services/sign_in.h"

namespace lantern::standin {

/// A games service with one player, who is always let in. Best scores and achievements are kept in a file.
class LocalSignIn : public SignIn {
public:
    /// Each achievement's id ends in "_" and the number of stages that it asks for.
    LocalSignIn(std::string file, std::string leaderboardId, std::vector<std::string> achievementIds);

    void Activate(const std::string& /*clientId*/) override {}
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool)> callback) override;

    void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
    void ReportProgress(const std::string& achievementId, double percent) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;

private:
    void KeepBest(const std::string& id, double value);

    std::string file_;
    std::string leaderboardId_;
    std::vector<std::string> achievementIds_;
    /// The highest value reported, by leaderboard or achievement.
    Json best_;
    bool authenticated_ = false;
};

}  // namespace lantern::standin
