#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/loopback_http_client.h"

namespace lantern {
namespace {

/// A chunked reply of 4 MB in chunks of 16 KB, read as it comes in pieces of 64 KB: the reply is read again each
/// time a piece has come, which should walk its chunks' size lines again but copy no byte until the last has come.
void ReadAChunkedReplyAsItComes(benchmark::State& state) {
    constexpr std::size_t kChunk = 16 << 10;
    constexpr std::size_t kPiece = 64 << 10;
    std::string reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int chunk = 0; chunk < 256; ++chunk) reply += fmt::format("{:x}\r\n{}\r\n", kChunk, std::string(kChunk, 'a'));
    reply += "0\r\n\r\n";
    for (auto _ : state) {
        std::string received;
        for (std::size_t at = 0; at < reply.size(); at += kPiece) {
            received.append(reply, at, kPiece);
            benchmark::DoNotOptimize(ReadHttpReply(received, HttpConnection::Open));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(ReadAChunkedReplyAsItComes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
