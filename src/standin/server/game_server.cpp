#include "standin/server/game_server.h"

#include <filesystem>
#include <random>

#include "engine/core/crypto.h"
#include "game/profile/rules/calendar.h"
#include "standin/server/action.h"
#include "standin/server/days.h"

namespace lantern::standin {
namespace {

/// For each account, the last request that was answered, if it came with a key, and the whole reply. It is
/// written in the action's own transaction, so that no action is kept without its answer.
const Database::Table kAnswers("answers (userIdx INTEGER PRIMARY KEY, requestKey TEXT, fingerprint TEXT, reply TEXT)");

constexpr std::size_t kLongestRequestKey = 255;
constexpr std::string_view kKeyOfAnotherRequest = "이미 다른 요청에 쓰인 요청 키입니다.";

/// The header holds a quoted text; a bare one is taken too.
std::string ReadRequestKey(std::string_view header) {
    if (header.size() >= 2 && header.front() == '"' && header.back() == '"')
        header = header.substr(1, header.size() - 2);
    Require(!header.empty() && header.size() <= kLongestRequestKey &&
            std::ranges::all_of(header, [](char c) { return c >= ' ' && c <= '~'; }));
    return std::string(header);
}

/// The path and the exact bytes of the body, since a request that is sent again is the same text.
std::string Fingerprint(std::string_view path, std::string_view body) {
    return EncodeHex(Sha256(fmt::format("{}:{}{}", path.size(), path, body)));
}

/// The reply that already answered this request, if any. Refuses a key that answered another request.
std::optional<Json> EarlierAnswer(Call& call, const std::string& key, const std::string& fingerprint) {
    if (!call.HasPlayer()) {
        // Before a login the whole request, credentials and all, says whose it was.
        const auto rows = call.database.Query("SELECT reply FROM answers WHERE requestKey = ? AND fingerprint = ?",
                                              {key, fingerprint});
        return rows.empty() ? std::nullopt : std::optional(Json::Parse(rows[0][0].AsString()));
    }
    const auto rows = call.database.Query("SELECT fingerprint, reply FROM answers WHERE userIdx = ? AND requestKey = ?",
                                          {call.Info().userIdx, key});
    if (rows.empty()) return std::nullopt;
    Require(rows[0][0].AsString() == fingerprint, kKeyOfAnotherRequest);
    return Json::Parse(rows[0][1].AsString());
}

/// The clock went on since the answer was given, and the client sets its own by the one in it. An answer from before
/// the day turned keeps its time, so that the client sees the day turn and asks for what the new day brings.
void ReadClockAnew(Call& call) {
    const Json* then = call.reply.Find("serverTime");
    if (then && ToGameTime(FromJson<DateTime>(*then)).Date() == call.now.Date())
        call.reply.Set("serverTime", ToWire(call.now));
}

/// Only the last answer can be asked for again, so one without a key forgets the one before.
void KeepAnswer(Call& call, int userIdx, const std::string& key, const std::string& fingerprint) {
    if (key.empty())
        call.database.Query("DELETE FROM answers WHERE userIdx = ?", {userIdx});
    else
        call.database.Query("INSERT OR REPLACE INTO answers VALUES (?, ?, ?, ?)",
                            {userIdx, key, fingerprint, call.reply.Dump()});
}

std::string DatabasePath(const std::string& folder) {
    namespace fs = std::filesystem;
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder + "/server.sqlite";
}

/// A polled action changes nothing of the account and saves nothing, so it reads the one that the store keeps, and
/// its visit is not noted; any other saves the account as it ends, and takes the one that the store keeps rather
/// than copy it.
void Authenticate(Call& call, bool polled) {
    const int userIdx = call.request.Int("userIdx");
    Shared<Account> player = polled ? nullptr : call.accounts.Take(userIdx);
    const Account* account = polled ? call.accounts.Peek(userIdx) : player.get();
    const std::string& userId = call.request.Text("userId");
    const std::string& token = call.request.Text("httpToken");
    Require(account && SecretsEqual(userId, account->userInfo.userId) && !token.empty(), "로그인이 필요합니다.");
    Require(SecretsEqual(token, account->userInfo.httpToken), "duplicateConnect");
    Require(!account->blocked, "gameBlock");
    if (polled) return call.SetReader(*account);
    call.SetPlayer(std::move(player));
    NoteVisit(call.Player(), call.now);
}

}  // namespace

GameServer::GameServer(const std::string& dataFolder)
    : database_(DatabasePath(dataFolder)), dice_(std::random_device{}()) {}

Json GameServer::RefusalReply(std::string_view reason) {
    return Json::Object({{"success", false}, {"failReason", reason}});
}

DateTime GameServer::Now() const {
    if (sharedClock_) {
        if (const auto now = sharedClock_->Get()) return ToGameTime(*now);
    }
    return ToGameTime(clock_ ? *clock_ : WallClock::Now());
}

Json GameServer::Handle(std::string_view path, std::string_view body, std::string_view requestKey) {
    // A request that is sent again while the first is at work waits here, and then finds the first's answer.
    const std::lock_guard lock(mutex_);
    try {
        return Dispatch(path, body, requestKey);
    } catch (const Refusal& refusal) {
        Json reply = RefusalReply(refusal.what());
        if (refusal.withTime) reply.Set("serverTime", ToWire(Now()));
        return reply;
    } catch (const std::exception& error) {
        ReportContained(path, error);
        return RefusalReply("서버에 문제가 생겼습니다.");
    }
}

Json GameServer::Dispatch(std::string_view path, std::string_view body, std::string_view requestKey) {
    const auto found = Action::All().find(path);
    Require(found != Action::All().end(), "알 수 없는 요청입니다.");
    const Action& action = *found->second;
    const bool polled = action.access == Access::Poll;
    // It stands for a refusal before the request is read, so it meets a request that is sent again too.
    RaisePlannedRefusal(path, polled);

    // Polled actions are not remembered: they would displace the answer that a lost reply needs.
    const std::string key = requestKey.empty() || polled ? "" : ReadRequestKey(requestKey);
    const std::string fingerprint = key.empty() ? "" : Fingerprint(path, body);
    auto document = Json::TryParse(body);
    Require(document && document->IsObject());
    Call call(Request(std::move(*document)), accounts_, dice_, Now());
    Require(call.request.Int("buildNum") >= kOldestBuild, "needUpdate");

    database_.Transaction([&] {
        if (action.access != Access::Anyone) Authenticate(call, polled);
        if (!key.empty()) {
            if (auto answer = EarlierAnswer(call, key, fingerprint)) {
                call.reply = std::move(*answer);
                ReadClockAnew(call);
                return;
            }
        }
        action.handler(call);
        if (polled) return;
        if (action.access == Access::Player) {
            if (const auto additions = additions_.extract(call.Info().userId)) {
                for (const Work& work : additions.mapped()) work(call);
            }
        }
        // An action open to anyone that names no account changes none, and is not remembered. Finishing hands the
        // account back to the store, so its number is taken first.
        const std::optional<int> player = call.HasPlayer() ? std::optional(call.Info().userIdx) : std::nullopt;
        call.Finish();
        if (player) KeepAnswer(call, *player, key, fingerprint);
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

void GameServer::FollowClock(const SharedClock& clock) {
    const std::lock_guard lock(mutex_);
    sharedClock_ = &clock;
}

void GameServer::SetSeed(int seed) {
    const std::lock_guard lock(mutex_);
    dice_ = Dice(seed);
}

Json GameServer::Run(std::string_view userId, const Work& work) {
    const std::lock_guard lock(mutex_);
    Call call(Request(), accounts_, dice_, Now());
    database_.Transaction([&] {
        if (!userId.empty()) {
            const auto userIdx = call.accounts.Owner("userId", userId);
            call.SetPlayer(userIdx ? call.accounts.Take(*userIdx) : nullptr);
        }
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
