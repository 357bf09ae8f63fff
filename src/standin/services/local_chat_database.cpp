/*
 * Polls the server for the latest children of each watched path and reports them when they change.
 * `WatchLast` adds a watch, and one routine keeps asking for all of them through `AskAll`. `Call`
 * adds the login's fields to each request and reduces any failure to null.
 */
#include "standin/services/local_chat_database.h"

#include "engine/scene/scene.h"
#include "game/foundation/rules/json_object_extension.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace lantern::standin {
namespace {

constexpr double kAskEverySeconds = 2;

}  // namespace

/// Gives the chat's routine a place in the scene.
class ChatTimer : public Component {
public:
    FIELDS(ChatTimer, Component)
};

REGISTER_COMPONENT(ChatTimer);

void LocalChatDatabase::CheckDependencies(std::function<void(const std::string&)> report) {
    Scene::Current().Post(std::bind_front(std::move(report), "available"));
}

void LocalChatDatabase::WatchLast(const std::string& path, int limit, std::function<void(const Json&)> onChange) {
    watches_.push_back(std::make_shared<Watch>(Watch{path, limit, std::move(onChange)}));
    // Only the first watch starts the routine; later ones join its next round.
    if (watches_.size() == 1) GameObject::Create("ChatTimer")->AddComponent<ChatTimer>()->StartRoutine(KeepAsking());
}

void LocalChatDatabase::Push(const std::string& path, const Json& value) {
    // Asks at once, so that the player's own message need not wait for the next round.
    Call("/chatDatabase/push", Json::Object({{"path", path}, {"value", value}}), [this](const Json&) { AskAll(); });
}

Routine LocalChatDatabase::KeepAsking() {
    for (;;) {
        AskAll();
        co_await Wait::RealSeconds(kAskEverySeconds);
    }
}

void LocalChatDatabase::AskAll() {
    for (const auto& watch : watches_) {
        // A slow answer makes this watch skip rounds without holding up the others.
        if (watch->asking) continue;
        const Json question = Json::Object({{"path", watch->path}, {"limit", watch->limit}});
        // The reply shares ownership of the watch. When nobody is logged in, `Call` returns false,
        // so `asking` stays false and the next round tries again.
        watch->asking = Call("/chatDatabase/last", question, [watch](const Json& reply) {
            watch->asking = false;
            const Json* children = reply.Find("children");
            // A failed request has no children and leaves `last` alone, so an outage is not
            // reported as an empty chat. The first answer is reported even if its list is empty.
            if (!children || (watch->last && *watch->last == *children)) return;
            watch->last.emplace(*children);
            watch->onChange(*children);
        });
    }
}

bool LocalChatDatabase::Call(std::string_view endpoint, const Json& arguments,
                             std::function<void(const Json&)> onDone) const {
    std::optional<Json> body = login_();
    if (!body) return false;
    for (const auto& [key, value] : arguments.Members()) body->Set(key, value);
    Platform& platform = Platform::Current();
    platform.http->Send({.url = platform.settings.httpServerUrl + std::string(endpoint),
                         .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                         .body = body->Dump()},
                        [onDone = std::move(onDone)](const HttpResponse& response) {
                            const Json reply = Json::TryParse(response.body).value_or(Json());
                            // A reply that arrives must also say "success"; an unreadable body
                            // counts as refused.
                            const bool accepted =
                                response.error.empty() && JSONObjectExtension::GetFieldBool(reply, "success");
                            onDone(accepted ? reply : Json());
                        });
    return true;
}

}  // namespace lantern::standin
