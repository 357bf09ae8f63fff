#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "platform/files.h"
#include "standin/shared_clock.h"

namespace lantern::standin {

/// Runs `lantern-server` as a child on a free loopback port. The child ends with this object, and with this
/// process however that ends. Tests and scenarios steer it over a private socket pair, which HTTP cannot reach.
/// Every call waits for its result and throws when it fails. One thread at a time may use it.
class ServerProcess {
public:
    struct Credentials {
        std::string userId;
        std::string loginKey;
    };

    /// Starts the server, which keeps its files in `dataFolder`, and waits until it listens.
    explicit ServerProcess(std::string dataFolder);
    struct Unawaited {};
    /// Starts the server without waiting for it: `AwaitListening` waits, before anything else is asked of it.
    ServerProcess(std::string dataFolder, Unawaited);
    ~ServerProcess() { Stop(); }

    /// "http://127.0.0.1:port", known once the server listens (0 for a port before that).
    std::string Url() const;
    int Port() const { return port_; }

    /// Kills the server outright; all that it has acknowledged is on disk.
    void Stop();
    /// Starts it again on the same port, with the clock and the seed that were set; a server that runs is awaited.
    void Start();
    /// Waits until a server started without waiting listens, and throws if it ended first. Otherwise it does nothing.
    void AwaitListening();
    bool IsRunning() const { return child_ > 0; }

    /// The server's clock stands at `now` until the next call. These two also work while it is stopped. Setting the
    /// clock waits for no answer: the server reads it as each request or command arrives.
    void SetClock(DateTime now);
    /// Makes the server's dice repeatable. Keys and tokens stay unguessable.
    void SetSeed(int seed);

    /// `preset` is "new", "stage20" or "advanced".
    Credentials CreateAccount(std::string_view preset);
    /// The stored account, with "userInfo" and "mails" as a login would send them.
    Json ReadAccount(std::string_view userId);
    /// Overwrites fields of the stored "userInfo". A client that is logged in is not told.
    void EditAccount(std::string_view userId, const Json& fields);

    /// Refuses the next `times` requests for `action`, or for any action if that is empty. With "duplicateConnect",
    /// "gameBlock", "needUpdate" or "waitForServerUpdate" this triggers the reserved reasons.
    void RefuseNext(std::string_view action, std::string_view reason, int times = 1);

    // These take effect with the account's next successful request, whose reply carries the push.
    void PushFields(std::string_view userId, const Json& fields);
    void PushCharacter(std::string_view userId, std::string_view uniqueId);
    void PushNotice(std::string_view userId, std::string_view message, double seconds);

private:
    void Spawn();
    Json Command(std::string_view name, Json arguments);

    std::string dataFolder_;
    int port_ = 0;
    pid_t child_ = 0;
    /// Spawned, and its port not yet read.
    bool awaited_ = false;
    FileDescriptor channel_;
    /// Kept across restarts, so that a server started again reads the clock where it was left.
    SharedClock sharedClock_;
    std::optional<int> seed_;
};

}  // namespace lantern::standin
