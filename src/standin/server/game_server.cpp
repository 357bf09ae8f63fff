#include "standin/server/game_server.h"

#include <filesystem>
#include <random>

#include "engine/core/crypto.h"
#include "game/profile/rules/calendar.h"
#include "standin/server/action.h"
#include "standin/server/days.h"

namespace lantern::standin {
namespace {

std::string DatabasePath(const std::string& folder) {
    namespace fs = std::filesystem;
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder + "/server.sqlite";
}

void Authenticate(Call& call) {
    const auto account = call.accounts.Load(call.request.Int("userIdx"));
    const std::string& userId = call.request.Text("userId");
    const std::string& token = call.request.Text("httpToken");
    Require(account && SecretsEqual(userId, account->userInfo.userId) && !token.empty(), "로그인이 필요합니다.");
    Require(SecretsEqual(token, account->userInfo.httpToken), "duplicateConnect");
    Require(!account->blocked, "gameBlock");
    call.SetPlayer(account);
    NoteVisit(*account, call.now);
}

}  // namespace

GameServer::GameServer(const std::string& dataFolder)
    : database_(DatabasePath(dataFolder)), dice_(std::random_device{}()) {}

Json GameServer::RefusalReply(std::string_view reason) {
    return Json::Object({{"success", false}, {"failReason", reason}});
}

DateTime GameServer::Now() const {
    return ToGameTime(clock_ ? *clock_ : WallClock::Now());
}

Json GameServer::Handle(std::string_view path, std::string_view body) {
    const std::lock_guard lock(mutex_);
    try {
        return Dispatch(path, body);
    } catch (const Refusal& refusal) {
        Json reply = RefusalReply(refusal.what());
        if (refusal.withTime) reply.Set("serverTime", ToWire(Now()));
        return reply;
    } catch (const std::exception& error) {
        ReportContained(path, error);
        return RefusalReply("서버에 문제가 생겼습니다.");
    }
}

Json GameServer::Dispatch(std::string_view path, std::string_view body) {
    const auto found = Action::All().find(path);
    Require(found != Action::All().end(), "알 수 없는 요청입니다.");
    const Action& action = *found->second;
    const bool polled = action.access == Access::Poll;
    RaisePlannedRefusal(path, polled);

    auto document = Json::TryParse(body);
    Require(document && document->IsObject());
    Call call(Request(std::move(*document)), accounts_, dice_, Now());
    Require(call.request.Int("buildNum") >= kOldestBuild, "needUpdate");

    database_.Transaction([&] {
        if (action.access != Access::Anyone) Authenticate(call);
        action.handler(call);
        if (polled) return;
        if (action.access == Access::Player) {
            if (const auto additions = additions_.extract(call.Info().userId)) {
                for (const Work& work : additions.mapped()) work(call);
            }
        }
        call.Finish();
    });
    return std::move(call.reply);
}

void GameServer::RaisePlannedRefusal(std::string_view path, bool polled) {
    for (PlannedRefusal& planned : plannedRefusals_) {
        if (planned.times <= 0 || (planned.path.empty() ? polled : planned.path != path)) continue;
        --planned.times;
        throw Refusal(planned.reason, true);
    }
}

void GameServer::SetClock(DateTime now) {
    const std::lock_guard lock(mutex_);
    clock_ = now;
}

void GameServer::SetSeed(int seed) {
    const std::lock_guard lock(mutex_);
    dice_ = Dice(seed);
}

Json GameServer::Run(std::string_view userId, const Work& work) {
    const std::lock_guard lock(mutex_);
    Call call(Request(), accounts_, dice_, Now());
    database_.Transaction([&] {
        if (!userId.empty()) call.SetPlayer(call.accounts.LoadByUserId(userId));
        work(call);
        call.Finish();
    });
    return std::move(call.reply);
}

void GameServer::RefuseNext(std::string path, std::string reason, int times) {
    const std::lock_guard lock(mutex_);
    plannedRefusals_.push_back({std::move(path), std::move(reason), times});
}

void GameServer::AddToNextAction(const std::string& userId, Work work) {
    const std::lock_guard lock(mutex_);
    additions_[userId].push_back(std::move(work));
}

}  // namespace lantern::standin
