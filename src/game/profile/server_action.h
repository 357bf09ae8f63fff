#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;

/// The way screens ask the server for something: lock the buttons, send, unlock when the reply comes,
/// and then either apply it or show why it was refused.
///
///     ServerAction("/polishRune", "룬 연마").Locking(Buttons()).Send(this, body, [rune](const Json&) { … });
class ServerAction {
public:
    using Handler = std::function<void(const Json& reply)>;

    /// `name` is the action's Korean name, with which its failure toasts begin.
    ServerAction(std::string path, std::string_view name);

    /// These are not interactable until the reply comes. Entries that are none are skipped.
    ServerAction& Locking(std::vector<Ref<Button>> buttons);

    /// Other toasts than the usual two; "{}" stands for the server's reason, and for the error's text.
    /// An empty one is not shown.
    ServerAction& Toasts(std::string refused, std::string failed);
    /// For what the player did not ask for: a refusal shows no toast.
    ServerAction& QuietRefusal() { return Toasts({}, failedToast_); }

    /// Runs first, whatever the reply says.
    ServerAction& OnReply(Handler handler);
    /// Runs after the toast of a refusal.
    ServerAction& OnRefused(Handler handler);
    /// Runs after the toast that follows an exception in one of the other handlers.
    ServerAction& OnFailed(std::function<void()> handler);

    /// No handler runs once `owner` is destroyed; one that is merely hidden still gets its reply.
    void Send(const Tracked* owner, Json body, Handler onSuccess = {}) const;

private:
    void SetLocked(bool locked) const;
    void Handle(const Json& reply, const Handler& onSuccess) const;

    std::string path_;
    std::string refusedToast_;
    std::string failedToast_;
    std::vector<Ref<Button>> buttons_;
    Handler onReply_;
    Handler onRefused_;
    std::function<void()> onFailed_;
};

}  // namespace lantern
