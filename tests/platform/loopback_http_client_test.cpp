/*
 * Exercises an HTTP client for 127.x.x.x addresses: how it splits an address, judges the bytes of
 * a reply, and refuses a request. The address and reply tests are tables fed straight to Parse and
 * ReadHttpReply, with no server behind them. The refusal test goes through Send and then Poll,
 * since an answer may come only from the latter. The last test checks from child processes whether
 * GameHttpClient has pulled in libcurl, and hands its finding back as an exit code plus a line on
 * standard error.
 */
#include "platform/loopback_http_client.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/game_http_client.h"
#include "platform/url.h"

namespace lantern {
namespace {

using testing::HasSubstr;

TEST(LoopbackHttpClientTest, TakesPlainAddressesOfThisMachineAndLeavesTheRestToTheHttpLibrary) {
    struct Case {
        const char* url;
        /// Empty where the address is left to the library.
        const char* host;
        const char* path;
        std::uint16_t port;
    };
    const Case kCases[] = {
        {"http://127.0.0.1:8080/action", "127.0.0.1:8080", "/action", 8080},
        {"http://127.1.2.3:81?key=a%20b", "127.1.2.3:81", "/?key=a%20b", 81},
        {"http://127.0.0.1:080/a/b", "127.0.0.1:080", "/a/b", 80},
        {"http://localhost:8080/", "", "", 0},
        {"https://127.0.0.1/", "", "", 0},
        {"HTTP://127.0.0.1/", "", "", 0},
        {"http://10.0.0.1/", "", "", 0},
        {"http://game.test/", "", "", 0},
        {"http://localhost.game.test/", "", "", 0},
        {"http://127.0.0.1.game.test/", "", "", 0},
        {"http://127.000.0.1/", "", "", 0},
        {"http://user@127.0.0.1/", "", "", 0},
        {"http://game.test@127.0.0.1/", "", "", 0},
        {"http://[::1]:80/", "", "", 0},
        {"http://127.0.0.1:0/", "", "", 0},
        {"http://127.0.0.1:65536/", "", "", 0},
        {"http://127.0.0.1:/", "", "", 0},
        {"http://127.0.0.1/a b", "", "", 0},
        {"http://127.0.0.1/#part", "", "", 0},
        {"http://127.0.0.1\\@game.test/", "", "", 0},
        {"http://127.0.0.1/\r\nHost: game.test", "", "", 0},
        {"http://127.0.0.1/목록", "", "", 0},
    };
    for (const Case& each : kCases) {
        const auto target = LoopbackHttpClient::Parse(each.url);
        // An empty host in the row means that no value is expected. This is an ASSERT because the
        // lines below dereference the target; a mismatch ends the whole test, so later rows are
        // not run.
        ASSERT_EQ(target.has_value(), *each.host != '\0') << each.url;
        if (!target) continue;
        EXPECT_EQ(target->host, each.host) << each.url;
        EXPECT_EQ(target->path, each.path) << each.url;
        // Socket addresses hold port and address in network byte order, so both are converted
        // before they are compared.
        EXPECT_EQ(ntohs(target->address.sin_port), each.port) << each.url;
        EXPECT_EQ(ntohl(target->address.sin_addr.s_addr) >> 24, 127U) << each.url;
    }
}

TEST(LoopbackHttpClientTest, ReadsARepliesBytesAsTheyComeAndJudgesThemOnceWholeOrClosed) {
    constexpr auto kOpen = HttpConnection::Open;
    constexpr auto kClosed = HttpConnection::Closed;
    constexpr auto kBroken = HttpConnection::Broken;
    struct Case {
        std::string received;
        HttpConnection connection;
        bool whole;
        /// What the error holds; empty for none.
        const char* error;
        const char* body;
    };
    // The length alone must condemn this reply: no body byte follows the header, and the
    // connection is still open.
    const std::string big = "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n";
    // Two chunks that together come to more than a reply may hold.
    const std::string bigInChunks = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n800000\r\n" +
                                    std::string(8 << 20, 'a') + "\r\n800001\r\n";
    // Chunk data is taken by count, not by looking for line ends: size 4 followed by "a\r\nb" is
    // one chunk, and with the chunk "c" the body is "a\r\nbc". Sizes are hexadecimal, so "A" means
    // ten bytes. In bigInChunks 0x800000 + 0x800001 makes 16,777,217 bytes, and the second size
    // line is enough for the refusal, as its data never comes. A reply with neither length nor
    // chunks is whole only at the close. Interim replies such as 100 and 102 are passed over, but
    // 101 is an error.
    const Case kCases[] = {
        {"", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\nContent-Le", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbod", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody", kOpen, true, "", "body"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbod", kClosed, true, "cut short", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\nTrailer: x\r\n\r\n", kOpen, true, "",
         "body"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\n0123456789\r\n0\r\n\r\n", kOpen, true, "",
         "0123456789"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3 ;x=1\r\nabc\r\n 2\r\nde\r\n1\r\nf\r\n0\r\n\r\n", kOpen,
         true, "", "abcdef"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nbody\r\n", kOpen, true, "no size", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\na\r\nb\r\n1\r\nc\r\n0\r\n\r\n", kOpen, true, "",
         "a\r\nbc"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2000000\r\n", kOpen, true, "too large", ""},
        {bigInChunks, kOpen, true, "too large", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nbody\r\n", kOpen, true, "does not end", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", kOpen, true, "unknown coding", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", kOpen, true, "unclear", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", kOpen, true, "unclear", ""},
        {big, kOpen, true, "too large", ""},
        {"HTTP/1.1 200 OK\r\n\r\nto the end", kOpen, false, "", ""},
        {"HTTP/1.1 200 OK\r\n\r\nto the end", kClosed, true, "", "to the end"},
        {"HTTP/1.1 204 No Content\r\n\r\n", kOpen, true, "", ""},
        {"HTTP/1.1 100 Continue\r\n\r\n", kOpen, false, "", ""},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\n{}", kOpen, true, "HTTP status 503", "{}"},
        {"HTTP/1.1 301 Moved\r\nLocation: https://game.test/\r\nContent-Length: 0\r\n\r\n", kOpen, true,
         "HTTP status 301", ""},
        {"nonsense", kOpen, true, "not HTTP", ""},
        {"HTTP/1.1 2x0 OK\r\n\r\n", kOpen, true, "status line", ""},
        {"HTTP/1.1 200 OK\r\nno colon\r\n\r\n", kOpen, true, "no name", ""},
        {"HTTP/1.1 200 OK\r\nContent", kClosed, true, "within its header", ""},
        {"", kClosed, true, "without a reply", ""},
        {"HTTP/1.1 200 OK\r\n\r\nto the", kBroken, true, "broke", ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", kBroken, true, "", "ok"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nok", kBroken, true, "cut short", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", kOpen, true, "unknown coding", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 4\r\n\r\n0\r\n\r\n", kOpen, true, "unclear",
         ""},
        {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: other\r\n\r\n", kOpen, true, "switch", ""},
        {"HTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", kOpen, true, "", "ok"},
    };
    for (const Case& each : kCases) {
        // One row is over 8 MiB long, so failure messages show just its start.
        const std::string shown = each.received.substr(0, 120);
        const HttpReplyReading reading = ReadHttpReply(each.received, each.connection);
        EXPECT_EQ(reading.whole, each.whole) << shown;
        // For an unfinished reply the response means nothing yet, so the error and body columns of
        // those rows are not compared.
        if (!reading.whole) continue;
        // An empty string is a substring of everything, so HasSubstr would accept any error here;
        // rows that expect none need an exact comparison.
        if (*each.error == '\0') {
            EXPECT_EQ(reading.response.error, "") << shown;
        } else {
            EXPECT_THAT(reading.response.error, HasSubstr(each.error)) << shown;
        }
        // The body is compared on failures too: a 503 reports its status as an error and still
        // delivers "{}", whereas a reply that was cut short delivers an empty body.
        EXPECT_EQ(reading.response.body, each.body) << shown;
    }
}

TEST(LoopbackHttpClientTest, KeepsAConnectionOnlyWhereTheReplyEndsWhereItSaysAndAsksForNoClose) {
    // HTTP/1.1 keeps the connection unless told to close, HTTP/1.0 only when told to keep it, and
    // "close" wins over "keep-alive" in either order. The status plays no part, as the 503 row
    // shows. Bytes beyond the reply's end, even a single "H", rule out reuse, since they would be
    // taken for the start of the next reply; a trailer still belongs to this one.
    const std::pair<std::string, bool> kCases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\n{}", true},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", true},
        {"HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 2\r\n\r\nok", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1", false},
        {"HTTP/1.1 200 OK\r\nConnection: keep-alive, close\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.0 200 OK\r\nConnection: close, keep-alive\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nTrailer: x\r\n\r\n", true},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\nH", false},
    };
    for (const auto& [received, reusable] : kCases) {
        const HttpReplyReading reading = ReadHttpReply(received, HttpConnection::Open);
        // Surplus bytes do not make a reply unfinished: it counts as whole in each row, and only
        // reuse is denied.
        EXPECT_TRUE(reading.whole) << received;
        EXPECT_EQ(reading.reusable, reusable) << received;
        // The same bytes on a closed connection are never reusable, whatever the headers say.
        EXPECT_FALSE(ReadHttpReply(received, HttpConnection::Closed).reusable) << "closed: " << received;
    }
    EXPECT_FALSE(ReadHttpReply("HTTP/1.1 200 OK\r\n\r\nto the close", HttpConnection::Closed).reusable);
}

TEST(LoopbackHttpClientTest, RefusesRequestsThatItCannotSendSafelyAndAnswersThemInPoll) {
    const std::string kUrl = "http://127.0.0.1:9/action";
    // A line break in a header value would begin a header of its own, and a colon or space in a
    // name would change how the line is read. Content-Length is refused from the caller, even in
    // lower case, because a second value could contradict the real body size.
    const std::pair<HttpRequest, const char*> kCases[] = {
        {{.url = "http://game.test/action"}, "not an address on this machine"},
        {{.url = kUrl, .headers = {{"Key", "a\r\nHost: game.test"}}}, "not one that it can send"},
        {{.url = kUrl, .headers = {{"Key: a", "b"}}}, "not one that it can send"},
        {{.url = kUrl, .headers = {{"Bad Name", "b"}}}, "not one that it can send"},
        {{.url = kUrl, .headers = {{"content-length", "0"}}}, "not one that it can send"},
        {{.url = kUrl, .body = "bytes", .uploadName = "a\"b"}, "not one that it can send"},
    };
    // One client serves all the rows, so a refusal must leave it fit for the next request.
    LoopbackHttpClient client;
    for (const auto& [request, error] : kCases) {
        std::optional<HttpResponse> answer;
        // The callback writes to a local of this iteration, so the answer has to arrive before the
        // iteration ends; a single Poll must be enough.
        client.Send(request, [&](const HttpResponse& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered inside Send: " << error;
        client.Poll();
        ASSERT_TRUE(answer) << error;
        EXPECT_THAT(answer->error, HasSubstr(error));
    }
}

/// Run in a process of its own, since another test may have loaded the library already.
TEST(GameHttpClientTest, ReachesThisMachineWithoutLoadingTheHttpLibraryAndElsewhereThroughIt) {
    // This style runs the test binary afresh for each child. A plain fork would inherit libraries
    // that the parent has already loaded, and the check would then report them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs only in a child process and never returns. Exit code 1 means that libcurl is loaded, 0
    // that it is not.
    const auto loadedAfter = [](const std::string& url) {
        GameHttpClient client(std::chrono::milliseconds(50));
        std::string error;
        client.Send({.url = url}, [&](const HttpResponse& response) { error = response.error; });
        // The callback fills `error`, so the request has to be finished before the text is
        // printed.
        client.Finish();
        // With RTLD_NOLOAD, dlopen gives a handle only for a library already in the process, so
        // asking does not itself load it.
        const bool loaded = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr;
        // EXPECT_EXIT matches its pattern against the child's standard error, which is how the
        // text reaches the parent.
        std::fprintf(stderr, "%s\n", error.c_str());
        std::_Exit(loaded ? 1 : 0);
    };
    // A port that was just let go, on which nothing listens.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    {
        const FileDescriptor taken(socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(bind(taken.Number(), reinterpret_cast<sockaddr*>(&address), size) |
                      getsockname(taken.Number(), reinterpret_cast<sockaddr*>(&address), &size),
                  0);
    }
    const std::string unheard = fmt::format("http://127.0.0.1:{}/action", ntohs(address.sin_port));
    EXPECT_EXIT(loadedAfter(unheard), testing::ExitedWithCode(0), "no connection");
    // The counterpart shows that the probe can see a loaded library: without it, a wrong library
    // name would let the case above pass unnoticed.
    EXPECT_EXIT(loadedAfter("http://game.test/action"), testing::ExitedWithCode(1), "must use https");
    // Checking a server address must not load the library either, so this child makes no client at
    // all.
    EXPECT_EXIT(
        {
            const bool safe = !ServerUrlProblem(unheard);
            std::_Exit(safe && dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lantern
