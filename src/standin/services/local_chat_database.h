#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "platform/services/chat_database.h"

namespace lantern::standin {

/// The chat that all clients of one `lantern-server` share. It asks the server for news every other second, as the
/// player who is logged in; a server that has no chat leaves it silent.
class LocalChatDatabase : public ChatDatabase {
public:
    /// The envelope of the player's requests; none before the login.
    using Login = std::function<std::optional<Json>()>;

    explicit LocalChatDatabase(Login login) : login_(std::move(login)) {}

    void CheckDependencies(std::function<void(const std::string&)> report) override;
    void WatchLast(const std::string& path, int limit, std::function<void(const Json&)> onChange) override;
    void Push(const std::string& path, const Json& value) override;

private:
    struct Watch {
        std::string path;
        int limit = 0;
        std::function<void(const Json&)> onChange;
        std::optional<Json> last;
        /// Only one question is out at a time, so that an old answer never follows a newer one.
        bool asking = false;
    };

    Routine KeepAsking();
    void AskAll();
    /// `onDone` gets null when the server did not accept it. False when nobody is logged in.
    bool Call(std::string_view endpoint, const Json& arguments, std::function<void(const Json& reply)> onDone) const;

    Login login_;
    std::vector<std::shared_ptr<Watch>> watches_;
};

}  // namespace lantern::standin
