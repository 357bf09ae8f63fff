#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/json.h"

namespace lantern {
namespace {

/// A reply shaped like a grown account's login: one record of many fields and long lists of small ones.
std::string LoginLikeReply() {
    std::string text = R"({"success":true,"serverTime":"2026-03-11T12:00:00+09:00","userInfo":{)";
    for (int field = 0; field < 80; ++field) text += fmt::format(R"("field{}":{},)", field, field * 1.5);
    text += R"("items":[)";
    for (int item = 0; item < 300; ++item) {
        text += fmt::format(R"({{"level":{},"grade":2,"upgrade":3,"equipIdx":{},"enchant":1,)"
                            R"("attributes":{{"attack":{},"life":{}}},"enchantGrades":[0,1,0]}},)",
                            item, item % 6, item * 3, item * 15);
    }
    text.back() = ']';
    return text + "}}";
}

/// Every reply goes through here before the game reads a field of it.
void ParseALoginReply(benchmark::State& state) {
    const std::string text = LoginLikeReply();
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseALoginReply)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern
