// lantern-server: the stand-in game server, alone or as the game's child.

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "platform/settings.h"
#include "standin/control_channel.h"
#include "standin/server/control.h"
#include "standin/server/game_server.h"
#include "standin/server/http_listener.h"
#include "standin/shared_clock.h"

// The control descriptor decides the mode. With one, the port or the error goes to the parent as a
// message and ServeControl runs until it returns; without one, the address is printed and the
// process sleeps until a signal ends it.
int main(int argc, char** argv) {
    using namespace lantern;
    using namespace lantern::standin;

    std::string dataFolder;
    int port = 0;
    int channel = -1;
    int clockFile = -1;
    try {
        CLI::App options("The stand-in server of Lantern March. It listens on this machine only.");
        options.add_option("--data-dir", dataFolder, "Where the accounts are kept")->required();
        options.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65535));
        options.add_option("--control-fd", channel)->group("");
        options.add_option("--clock-fd", clockFile)->group("");
        // On bad options or --help this macro returns from main itself, so the catch below does
        // not see it.
        CLI11_PARSE(options, argc, argv);

        // Otherwise a write to a connection that its peer has closed would kill the process
        // instead of failing.
        signal(SIGPIPE, SIG_IGN);
        SetLogLevel(LogLevel::Warning);
        CsvReader::tableKey = Settings::Load().tableKey;
        if (!LoadGameTables()) throw Error("the tables cannot be read");
        // Declared before the server so that it is destroyed after it, as the server is handed a
        // reference to the clock inside.
        std::optional<SharedClock> clock;
        GameServer server(dataFolder);
        if (clockFile >= 0) server.FollowClock(clock.emplace(FileDescriptor(clockFile)));
        const HttpListener listener(server, port);

        if (channel < 0) {
            fmt::print("listening on http://127.0.0.1:{}\n", listener.Port());
            // A piped stdout is buffered in blocks, and the loop below never ends to flush it.
            std::fflush(stdout);
            while (true) pause();
        }
        SendMessage(channel, Json::Object({{"result", listener.Port()}}));
        ServeControl(server, channel);
        // The parent has gone. Every answer is already on disk, so idle connections are not waited for.
        _exit(0);
    } catch (const std::exception& error) {
        if (channel < 0 || !SendMessage(channel, Json::Object({{"error", error.what()}})))
            fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
