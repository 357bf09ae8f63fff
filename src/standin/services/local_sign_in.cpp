/*
 * Keeps the highest value reported for each id and shows the records on sheets. Scores and
 * achievement percentages share one JSON object, so a leaderboard and an achievement must not have
 * the same id. `KeepBest` writes the whole object whenever a value rises.
 */
#include "standin/services/local_sign_in.h"

#include "engine/core/error.h"
#include "engine/core/number_format.h"
#include "engine/scene/scene.h"
#include "game/foundation/rules/json_object_extension.h"
#include "platform/files.h"
#include "standin/services/saved_file.h"
#include "standin/services/sheet.h"

namespace lantern::standin {

// `best_` is read through `file_`, as the parameter has been moved from by then; `file_` must
// therefore stay declared before it.
LocalSignIn::LocalSignIn(std::string file, std::string leaderboardId, std::vector<std::string> achievementIds)
    : file_(std::move(file)),
      leaderboardId_(std::move(leaderboardId)),
      achievementIds_(std::move(achievementIds)),
      best_(ReadSavedFile(file_)) {}

void LocalSignIn::Authenticate(std::function<void(bool)> callback) {
    Scene::Current().Post([this, callback = std::move(callback)] {
        authenticated_ = true;
        callback(true);
    });
}

void LocalSignIn::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    KeepBest(leaderboardId, static_cast<double>(score));
}

void LocalSignIn::ReportProgress(const std::string& achievementId, double percent) {
    KeepBest(achievementId, percent);
}

void LocalSignIn::KeepBest(const std::string& id, double value) {
    // After 40 percent, a report of 30 or of 40 again changes nothing and writes no file.
    if (value <= JSONObjectExtension::GetFieldNumber(best_, id)) return;
    best_.Set(id, value);
    Contain("saving the games service's records", [this] { WriteFileAtomically(file_, best_.Dump()); });
}

void LocalSignIn::ShowLeaderboard() {
    const double best = JSONObjectExtension::GetFieldNumber(best_, leaderboardId_);
    Sheet::Show(
        {.title = "리더보드",
         .body = best > 0 ? fmt::format("이 기기의 최고 기록\n<color=#ffd479>스테이지 {}</color>", FormatGrouped(best))
                          : "아직 기록이 없습니다.",
         .confirm = "닫기"});
}

void LocalSignIn::ShowAchievements() {
    std::vector<std::string> lines;
    for (const auto& id : achievementIds_) {
        // Progress counts as unlocked only from 100, so 99 still shows as under way.
        const bool unlocked = JSONObjectExtension::GetFieldNumber(best_, id) >= 100;
        lines.push_back(fmt::format("<color={}>스테이지 {} 클리어 · {}</color>", unlocked ? "#ffd479" : "#8088b0",
                                    id.substr(id.rfind('_') + 1), unlocked ? "달성" : "도전 중"));
    }
    Sheet::Show({.title = "업적", .body = fmt::format("{}", fmt::join(lines, "\n")), .confirm = "닫기"});
}

}  // namespace lantern::standin
