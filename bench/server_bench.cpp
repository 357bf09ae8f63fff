#include <benchmark/benchmark.h>

#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "standin/server/game_server.h"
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

}  // namespace
}  // namespace lantern::standin
