/*
 * Spawns the server program, reads its port from a socket pair, then steers it with JSON messages,
 * each answered before the next is sent. `Spawn` starts the child and `AwaitListening` reads its
 * first message, the port. `Command` awaits that first, so that the port is never taken for a
 * command's answer. The port and the seed outlive `Stop`, so a restart asks for the same port and
 * sends the seed again, while the clock reaches the child through a shared file.
 */
#include "standin/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/error.h"
#include "standin/control_channel.h"

namespace lantern::standin {
namespace {

/// Where the child finds its end of the channel, and the clock.
constexpr int kChildChannel = 3;
constexpr int kChildClock = 4;

/// A copy of `file` above the numbers that the child's files are moved to, so that moving one cannot close another.
FileDescriptor OutOfTheWay(int file) {
    // The lowest free number from 5 up, so never 3 or 4. If the clock's file were already number
    // 3, moving the channel there would otherwise replace it before it was moved to 4.
    FileDescriptor copy(fcntl(file, F_DUPFD_CLOEXEC, kChildClock + 1));
    if (!copy.IsOpen()) throw Error("no file for the stand-in server: {}", std::strerror(errno));
    return copy;
}

pid_t SpawnChild(std::vector<std::string> arguments, int channel, int clock) {
    std::vector<char*> pointers;
    // The pointers lead into `arguments`, which must stay unchanged until the spawn is done.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const FileDescriptor channelCopy = OutOfTheWay(channel);
    const FileDescriptor clockCopy = OutOfTheWay(clock);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // dup2 leaves the new number open across exec, whereas the copies are marked to close.
    posix_spawn_file_actions_adddup2(&files, channelCopy.Number(), kChildChannel);
    posix_spawn_file_actions_adddup2(&files, clockCopy.Number(), kChildClock);
    // Must come after both moves, as it closes the copies they read from, along with whatever else
    // the child would inherit from 5 up.
    posix_spawn_file_actions_addclosefrom_np(&files, kChildClock + 1);
    pid_t child = 0;
    const int failure = posix_spawn(&child, pointers.front(), &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error number, so `errno` is not consulted.
    if (failure != 0) throw Error("{} cannot be started: {}", arguments.front(), std::strerror(failure));
    return child;
}

// No message means that the other end has closed. The port message is unwrapped here too, so a
// server can report a failed start as an "error".
Json ResultOf(const std::optional<Json>& answer) {
    if (!answer) throw Error("the stand-in server has ended");
    if (const Json* error = answer->Find("error")) throw Error("stand-in server: {}", error->AsString());
    return answer->At("result");
}

}  // namespace

ServerProcess::ServerProcess(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    Start();
}

ServerProcess::ServerProcess(std::string dataFolder, Unawaited) : dataFolder_(std::move(dataFolder)) {
    Spawn();
}

std::string ServerProcess::Url() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

void ServerProcess::Start() {
    if (!IsRunning()) Spawn();
    AwaitListening();
}

void ServerProcess::Spawn() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw Error("no socket pair: {}", std::strerror(errno));
    channel_ = FileDescriptor(ends[0]);
    // This process's copy closes on return. While it stayed open, a read on the channel could not
    // notice that the child had ended.
    const FileDescriptor childEnd(ends[1]);
    // `port_` is 0 at the first start, which lets the server pick a port; later it holds the port
    // that was read, so `Url` stays valid across restarts.
    child_ = SpawnChild({SiblingProgram("lantern-server"), "--data-dir", dataFolder_, "--port", std::to_string(port_),
                         "--control-fd", std::to_string(kChildChannel), "--clock-fd", std::to_string(kChildClock)},
                        childEnd.Number(), sharedClock_.File());
    awaited_ = true;
}

void ServerProcess::AwaitListening() try {
    if (!awaited_) return;
    port_ = ResultOf(ReceiveMessage(channel_.Number())).AsInt();
    // Cleared before the seed is sent, because `SetSeed` would otherwise come back here to wait
    // for a second port message.
    awaited_ = false;
    if (seed_) SetSeed(*seed_);
} catch (...) {
    // The child is killed and reaped on failure, so that `IsRunning` turns false and a later
    // `Start` spawns a new one.
    Stop();
    throw;
}

void ServerProcess::Stop() {
    if (!IsRunning()) return;
    kill(child_, SIGKILL);
    // Reaps the child, so that no zombie is left; a signal that interrupts the wait only repeats
    // it.
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = 0;
    awaited_ = false;
    channel_ = FileDescriptor();
}

Json ServerProcess::Command(std::string_view name, Json arguments) {
    AwaitListening();
    if (!IsRunning()) throw Error("the stand-in server is stopped");
    SendMessage(channel_.Number(), arguments.Set("command", name));
    return ResultOf(ReceiveMessage(channel_.Number()));
}

void ServerProcess::SetClock(DateTime now) {
    sharedClock_.Set(now);
}

void ServerProcess::SetSeed(int seed) {
    // Stored first, since a stopped or unawaited server gets it from `AwaitListening`.
    seed_ = seed;
    if (!IsRunning()) return;
    // A server not yet awaited is given the seed as it is.
    if (awaited_)
        AwaitListening();
    else
        Command("seed", Json::Object({{"seed", seed}}));
}

ServerProcess::Credentials ServerProcess::CreateAccount(std::string_view preset) {
    const Json account = Command("create", Json::Object({{"preset", preset}}));
    return {account.At("userId").AsString(), account.At("loginKey").AsString()};
}

Json ServerProcess::ReadAccount(std::string_view userId) {
    return Command("read", Json::Object({{"userId", userId}}));
}

void ServerProcess::EditAccount(std::string_view userId, const Json& fields) {
    Command("edit", Json::Object({{"userId", userId}, {"fields", fields}}));
}

void ServerProcess::RefuseNext(std::string_view action, std::string_view reason, int times) {
    Command("refuse", Json::Object({{"action", action}, {"reason", reason}, {"times", times}}));
}

void ServerProcess::PushFields(std::string_view userId, const Json& fields) {
    Command("pushFields", Json::Object({{"userId", userId}, {"fields", fields}}));
}

void ServerProcess::PushCharacter(std::string_view userId, std::string_view uniqueId) {
    Command("pushCharacter", Json::Object({{"userId", userId}, {"uniqueId", uniqueId}}));
}

void ServerProcess::PushNotice(std::string_view userId, std::string_view message, double seconds) {
    Command("pushNotice", Json::Object({{"userId", userId}, {"message", message}, {"seconds", seconds}}));
}

}  // namespace lantern::standin
