#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>

#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "standin/server/game_server.h"
#include "standin/server/http_listener.h"
#include "standin/server/new_account.h"

namespace lantern::standin {
namespace {

/// One grown account, logged in, on a server whose database is a file on disk.
struct StageServer {
    TemporaryFolder folder;
    GameServer server{folder.Path()};
    Json envelope = Json::Object({{"buildNum", GameServer::kOldestBuild}});
    int stage = 0;

    StageServer() {
        CsvReader::tableKey = Settings::Load().tableKey;
        if (!LoadGameTables()) throw Error("the tables cannot be read");
        std::string userId;
        std::string loginKey;
        server.Run({}, [&](Call& call) {
            CreatePreparedAccount(call, "advanced");
            userId = call.Info().userId;
            loginKey = call.Info().loginKey;
            stage = call.Info().clearedStageNum;
        });
        Json login = Json::Object({{"buildNum", GameServer::kOldestBuild}, {"userId", userId}, {"loginKey", loginKey}});
        const Json info = server.Handle("/newLogin", login.Dump()).At("userInfo");
        for (const char* key : {"userIdx", "userId", "httpToken"}) envelope.Set(key, info.At(key));
    }

    std::string Body(Json fields) const {
        for (const auto& [key, value] : envelope.Members()) fields.Set(key, value);
        return fields.Dump();
    }

    std::size_t RecordBytes() {
        std::size_t bytes = 0;
        server.Run(envelope.At("userId").AsString(), [&](Call& call) { bytes = call.Player().Save().Dump().size(); });
        return bytes;
    }
};

/// The pair of actions that every fight sends, replaying the best stage and winning it, through the server's own
/// entry point: its CPU is the server's whole work for the two requests, parsing and SQLite included.
void StartAndEndAStage(benchmark::State& state) {
    StageServer stand;
    const std::string start = stand.Body(Json::Object({{"currentStageNum", stand.stage}}));
    const std::string end = stand.Body(Json::Object({{"currentStageNum", stand.stage}, {"result", 1}}));
    for (auto _ : state) {
        const bool started = stand.server.Handle("/startStage", start).At("success").AsBool();
        const bool ended = stand.server.Handle("/endStage", end).At("success").AsBool();
        if (!started || !ended) state.SkipWithError("a stage was refused");
    }
    state.counters["requests"] = {2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["recordBytes"] = static_cast<double>(stand.RecordBytes());
}
BENCHMARK(StartAndEndAStage)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The memory that the process holds.
double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
    }
    return 0;
}

/// A connection that sends the start of a login and then nothing.
FileDescriptor Silent(int port) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    const std::string_view start = "POST /newLogin HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{";
    send(socket.Number(), start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

/// A login over loopback HTTP while the given number of connections hang in the middle of a request. The memory
/// counted is the whole process's, the silent clients' sockets included.
void LogInPastSilentConnections(benchmark::State& state) {
    StageServer stand;
    const HttpListener listener(stand.server, 0);
    const double before = ResidentKiB();
    std::vector<FileDescriptor> silent;
    for (int count = 0; count < state.range(0); ++count) silent.push_back(Silent(listener.Port()));
    const std::string url = fmt::format("http://127.0.0.1:{}/newLogin", listener.Port());
    const std::string body = Json::Object({{"buildNum", GameServer::kOldestBuild}, {"userId", ""}}).Dump();
    for (auto _ : state) {
        // A client of its own each time, and so a new connection.
        CurlHttpClient http;
        std::string error = "no answer";
        http.Send({.url = url, .body = body}, [&](const HttpResponse& response) { error = response.error; });
        http.Finish();
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    state.counters["addedKiB"] = ResidentKiB() - before;
}
// Fewer rounds than the silent ones take to be closed.
BENCHMARK(LogInPastSilentConnections)->Arg(0)->Arg(500)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lantern::standin
