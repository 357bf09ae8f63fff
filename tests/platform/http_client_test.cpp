/*
 * Puts three HTTP clients through the same exchanges with a server made of bare loopback sockets,
 * which can split, cut, reset or close a reply at a chosen byte. Receive polls the client while it
 * collects a request; Exchange adds the reply and Finish, and tests that need other timing call
 * Send, Receive and write themselves. The connection belongs to the fixture and can outlive a
 * request, and the count of accepted connections tells reuse from a new connection and shows
 * whether a request was sent twice. The tests at the end concern curl alone: the rule for plain
 * addresses, the start of TLS and an environment variable.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "platform/curl_http_client.h"
#include "platform/curl_library.h"
#include "platform/files.h"
#include "platform/game_http_client.h"
#include "platform/loopback_http_client.h"

namespace lantern {
namespace {

using testing::HasSubstr;

/// The test plays the server on the client's own thread, which only works if the client never blocks. Each client
/// that speaks plain HTTP to this machine goes through the same exchanges.
template <class Client>
class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a port the system chooses a free one, so tests that run side by side don't
        // collide. The url is built from what getsockname reports.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.Number(), generic, size) | listen(listener.Number(), 4) |
                      getsockname(listener.Number(), generic, &size),
                  0);
        url = fmt::format("http://127.0.0.1:{}/action", ntohs(address.sin_port));
    }

    /// Reads what comes on the connection, taking a new one where there is none or the client closed its own, until it
    /// ends with `ending` or the request was answered.
    std::string Receive(std::string_view ending) {
        std::string received;
        // A client that never sends its request fails the test after five seconds instead of
        // hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!received.ends_with(ending) && !response && std::chrono::steady_clock::now() < giveUp) {
            client.Poll();
            if (!connection.IsOpen()) {
                connection = FileDescriptor(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK));
                // Counts real connections only, not the tries that found nobody waiting.
                accepted += connection.IsOpen() ? 1 : 0;
            }
            ssize_t got = 0;
            // Reads up to 64 KiB at a time, because one test sends more than 8 MiB.
            for (char bytes[1 << 16]; (got = read(connection.Number(), bytes, sizeof bytes)) > 0;)
                received.append(bytes, static_cast<std::size_t>(got));
            // Zero means that the client closed its end, while -1 means that there is nothing to
            // read yet. Only the first gives up the connection, so that the next round can accept
            // another.
            if (got == 0) connection = FileDescriptor();
        }
        EXPECT_TRUE(received.ends_with(ending) || response) << "the request never came: " << received;
        return received;
    }

    /// Answers with `reply` once the request has come up to `ending`, and gives the request as it came. The
    /// connection is closed then, unless `keep`.
    std::string Exchange(HttpRequest request, std::string_view ending, std::string_view reply, bool keep = false) {
        // Send clears the old response first; otherwise Receive would take it for an early answer
        // and stop at once.
        Send(client, std::move(request));
        std::string received = Receive(ending);
        EXPECT_EQ(write(connection.Number(), reply.data(), reply.size()), std::ssize(reply));
        // Closing before Finish ends a body that has no length of its own. With `keep` the reply
        // must state its length or that it closes, or the client would wait for more.
        if (!keep) connection = FileDescriptor();
        client.Finish();
        return received;
    }

    /// Ends the connection with a reset rather than a close, as a server that fails does.
    void Reset() {
        // With lingering on and a time of zero, closing the socket sends a reset at once.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.Number(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        connection = FileDescriptor();
    }

    /// Answers `count` requests, each of whose bodies ends with "end", on whatever connections they come, on a thread
    /// of its own; it gives up after five seconds.
    std::thread AnswerOnAThread(int count) {
        // The thread uses the listener of the fixture, so it has to be joined before the test
        // ends.
        return std::thread([this, count] {
            std::vector<std::pair<FileDescriptor, std::string>> open;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (int answered = 0; answered < count && std::chrono::steady_clock::now() < giveUp;) {
                if (FileDescriptor fresh(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK)); fresh.IsOpen())
                    open.emplace_back(std::move(fresh), "");
                for (auto& [socket, got] : open) {
                    char bytes[4096];
                    // This count is the size of one read and hides the number of requests outside
                    // the loop.
                    for (ssize_t count = 0; (count = read(socket.Number(), bytes, sizeof bytes)) > 0;)
                        got.append(bytes, static_cast<std::size_t>(count));
                    // One read may hold the end of one request and the start of the next. Each
                    // "end" gets a reply and is erased with all that stands before it, so the
                    // search goes on with the remainder.
                    for (std::size_t end = 0; (end = got.find("end")) != std::string::npos; got.erase(0, end + 3)) {
                        EXPECT_EQ(write(socket.Number(), kKept.data(), kKept.size()), std::ssize(kKept));
                        ++answered;
                    }
                }
                // Neither accept nor read blocks, so without this pause the thread would spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    // Takes the common interface, so that a test can pass a client of its own, such as one with a
    // short timeout. The answer may arrive only through Poll or Finish.
    void Send(HttpClient& sender, HttpRequest request) {
        response.reset();
        sender.Send(std::move(request), [this](const HttpResponse& given) { response = given; });
        EXPECT_FALSE(response) << "answered inside Send";
    }

    // Gives no length, so the client knows the end of the body only from the close.
    static constexpr std::string_view kOk = "HTTP/1.0 200 OK\r\n\r\n{\"ok\":1}";
    // Its length of 2 tells the client where the body ends, and HTTP/1.1 keeps the connection open
    // unless told otherwise.
    static constexpr std::string_view kKept = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    FileDescriptor connection;
    int accepted = 0;
    std::string url;
    Client client;
    std::optional<HttpResponse> response;
};

using Clients = testing::Types<CurlHttpClient, LoopbackHttpClient, GameHttpClient>;
// Each TYPED_TEST below runs once for every client in the list, with a fixture of its own.
TYPED_TEST_SUITE(HttpClientTest, Clients);

using CurlHttpClientTest = HttpClientTest<CurlHttpClient>;

TYPED_TEST(HttpClientTest, PostsGetsAndUploads) {
    // The fixture depends on the type of the client here, so its members are reached through
    // `this`.
    const std::string& url = this->url;
    EXPECT_THAT(this->Exchange({.url = url, .headers = {{"Content-Type", "application/json"}}, .body = "안녕"}, "안녕",
                               this->kOk),
                AllOf(HasSubstr("POST /action "), HasSubstr("Content-Type: application/json\r\n")));
    EXPECT_EQ(this->response.value().error, "");
    EXPECT_EQ(this->response.value().body, "{\"ok\":1}");

    EXPECT_THAT(this->Exchange({.method = HttpRequest::Method::Get, .url = url}, "\r\n\r\n", this->kOk),
                HasSubstr("GET /action "));
    EXPECT_THAT(this->Exchange({.url = url, .body = "bytes", .uploadName = "log"}, "--\r\n", this->kOk),
                HasSubstr("name=\"log\"; filename=\"log\"\r\nContent-Type: multipart/form-data\r\n\r\nbytes\r\n"));
}

TYPED_TEST(HttpClientTest, TakesABodyByItsLengthInChunksOrUpToTheClose) {
    // Each reply comes with the body that must be read from it. A length of 3 takes "abc" from
    // "abcdef", with the header in lower case and a space too many. The chunks of 5 and 3 bytes
    // join to "hello wo", and the extension after the semicolon is ignored. An interim 100 is
    // skipped for the reply that follows it.
    constexpr std::pair<std::string_view, std::string_view> kReplies[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", "hello"},
        {"HTTP/1.1 200 OK\r\ncontent-length:  3\r\n\r\nabcdef", "abc"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3;x=y\r\n wo\r\n0\r\n\r\n", "hello wo"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "ok"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", "until the end"},
    };
    for (const auto& [reply, body] : kReplies) {
        this->Exchange({.url = this->url, .body = "end"}, "end", reply);
        EXPECT_EQ(this->response.value().error, "") << reply;
        EXPECT_EQ(this->response.value().body, body) << reply;
    }
}

TYPED_TEST(HttpClientTest, TakesAReplyThatComesInPiecesAndARequestThatGoesInMany) {
    this->Send(this->client, {.url = this->url, .body = "end"});
    this->Receive("end");
    // The cuts fall inside the name of a header and inside the body, so the client has to keep
    // what it has and go on from there.
    for (const std::string_view piece : {"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 5\r\n\r\nhel", "lo"}) {
        EXPECT_EQ(write(this->connection.Number(), piece.data(), piece.size()), std::ssize(piece));
        // Polling between the pieces lets the client take each one alone; written back to back,
        // they could arrive as one.
        for (int poll = 0; poll < 3; ++poll) {
            this->client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    this->client.Finish();
    EXPECT_EQ(this->response.value().error, "");
    EXPECT_EQ(this->response.value().body, "hello");

    // 8 << 20 is 8388608 bytes, and "end" makes it 8388611. That is more than a socket is expected
    // to take in one write, so the client must go on sending over many polls while Receive empties
    // the other side.
    const std::string large = std::string(8 << 20, 'x') + "end";
    // The headers are counted in what was received, so it may be longer than the body but not
    // shorter.
    EXPECT_GE(this->Exchange({.url = this->url, .body = large}, "end", this->kKept).size(), large.size());
    EXPECT_EQ(this->response.value().body, "ok");
}

TYPED_TEST(HttpClientTest, BadRepliesAreErrorsAndGoNoFurther) {
    for (const char* reply : {"HTTP/1.0 500 Oops\r\n\r\n{}", "HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\n\r\n",
                              "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\ncut",
                              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", "nonsense", ""}) {
        // Exactly one more connection per reply shows that a failed request is not repeated and
        // the redirect not followed.
        const int before = this->accepted;
        this->Exchange({.url = this->url, .body = "end"}, "end", reply);
        EXPECT_NE(this->response.value().error, "") << reply;
        EXPECT_EQ(this->accepted, before + 1) << "sent again: " << reply;
    }
    // A body that ends only with the connection is not taken from one that broke.
    this->Send(this->client, {.url = this->url, .body = "end"});
    this->Receive("end");
    // No length is given, so after an orderly close this would count as a whole body.
    constexpr std::string_view kCut = "HTTP/1.0 200 OK\r\n\r\n{\"partial";
    EXPECT_EQ(write(this->connection.Number(), kCut.data(), kCut.size()), std::ssize(kCut));
    // Read before the reset comes, which would otherwise throw it away.
    for (int poll = 0; poll < 3; ++poll) {
        this->client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    this->Reset();
    this->client.Finish();
    EXPECT_NE(this->response.value().error, "");
}

TYPED_TEST(HttpClientTest, ASilentServerAndAnAbsentOneAreErrors) {
    // The same kind of client as the one under test, but it waits only 50 milliseconds.
    TypeParam impatient(std::chrono::milliseconds(50));
    const auto errorFrom = [&](const std::string& address) {
        this->Send(impatient, {.url = address});
        impatient.Finish();
        return this->response.value().error;
    };
    // The queue of the listener completes the connection without an accept, so what runs out is
    // the wait for a reply.
    EXPECT_THAT(errorFrom(this->url), HasSubstr("Timeout"));
    // From here on nobody listens on the port, and the connection itself fails.
    this->listener = FileDescriptor();
    EXPECT_NE(errorFrom(this->url), "");
}

TYPED_TEST(HttpClientTest, AConnectionThatTheServerKeepsCarriesTheNextRequests) {
    for (int request = 0; request < 3; ++request) {
        // The connection stays open on the server's side, so it is up to the client whether the
        // next request uses it.
        this->Exchange({.url = this->url, .body = "end"}, "end", this->kKept, true);
        EXPECT_EQ(this->response.value().body, "ok");
    }
    EXPECT_EQ(this->accepted, 1);
    // A server that says it closes, or an HTTP/1.0 one that does not say it keeps, gets a new connection each time.
    for (const char* reply : {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok",
                              "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"}) {
        const int before = this->accepted;
        // Goes out on the connection that is still kept, and its reply puts an end to that one.
        this->Exchange({.url = this->url, .body = "end"}, "end", reply, true);
        // Needs a new connection, the single one that each round adds. Receive first sees the
        // client close the old one. This reply keeps the new connection open for the next round.
        this->Exchange({.url = this->url, .body = "end"}, "end", this->kKept, true);
        EXPECT_EQ(this->accepted, before + 1) << reply;
        EXPECT_EQ(this->response.value().body, "ok");
    }
}

TYPED_TEST(HttpClientTest, ARequestOnAKeptConnectionThatTheServerClosedGoesAgainOnANewOne) {
    this->Exchange({.url = this->url, .body = "first"}, "first", this->kKept, true);
    this->Send(this->client, {.url = this->url, .body = "again"});
    this->Receive("again");
    // Closed without a reply, as a server closes a connection that it kept too long.
    this->connection = FileDescriptor();
    // Collects from nothing again, so the whole request has to come a second time, from its first
    // line on.
    EXPECT_THAT(this->Receive("again"), HasSubstr("POST /action "));
    EXPECT_EQ(write(this->connection.Number(), this->kKept.data(), this->kKept.size()), std::ssize(this->kKept));
    this->client.Finish();
    EXPECT_EQ(this->response.value().error, "");
    // One connection for the first request and its successor, one for the repetition.
    EXPECT_EQ(this->accepted, 2);
}

TYPED_TEST(HttpClientTest, AKeptConnectionThatTheServerHasClosedIsNotAskedOnAgain) {
    this->Exchange({.url = this->url, .body = "end"}, "end", this->kKept, true);
    // Closed for sending only, so that anything that the client still sent on it would come here.
    ASSERT_EQ(shutdown(this->connection.Number(), SHUT_WR), 0);
    // Takes the old connection out of the fixture without closing it. Receive is then free to
    // accept a new one, and anything sent on the old one can still be read at the end.
    const FileDescriptor closed = std::exchange(this->connection, FileDescriptor());
    // Gives the end of the stream time to reach the client before it picks a connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    this->Exchange({.url = this->url, .body = "end"}, "end", this->kKept);
    EXPECT_EQ(this->response.value().body, "ok");
    EXPECT_EQ(this->accepted, 2);
    char byte = 0;
    // Zero is the client's own close with nothing sent before it. A request would give 1, and a
    // connection left open -1.
    EXPECT_EQ(read(closed.Number(), &byte, 1), 0) << "the request went on the closed connection";
}

TYPED_TEST(HttpClientTest, APartOfAReplyOnAKeptConnectionIsAnErrorAndNotSentAgain) {
    this->Exchange({.url = this->url, .body = "first"}, "first", this->kKept, true);
    this->Send(this->client, {.url = this->url, .body = "end"});
    this->Receive("end");
    // Promises 9 bytes and delivers 4. Once part of a reply has come, the server has acted on the
    // request, so it must not be sent again, unlike one that was closed on without a word.
    constexpr std::string_view kPart = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\npart";
    EXPECT_EQ(write(this->connection.Number(), kPart.data(), kPart.size()), std::ssize(kPart));
    this->connection = FileDescriptor();
    this->client.Finish();
    EXPECT_NE(this->response.value().error, "");
    EXPECT_EQ(this->accepted, 1);
}

TYPED_TEST(HttpClientTest, FinishingAnswersTheRequestsThatAnswersSend) {
    // Finish holds this thread until all is answered, so the server needs its own. The 3 must
    // match the number of requests that are sent below.
    std::thread server = this->AnswerOnAThread(3);
    std::vector<std::string> bodies;
    // A lambda can't name itself, so it is handed to itself as an argument. The callback keeps a
    // copy, because it runs after the call that made it has returned.
    const auto next = [&](auto& self) -> void {
        this->client.Send({.url = this->url, .body = "end"}, [&, self](const HttpResponse& answer) {
            // An error is stored in place of the body, so that it shows in the comparison at the
            // end.
            bodies.push_back(answer.error.empty() ? answer.body : answer.error);
            // Sends from inside an answer while Finish is running, and Finish may return only when
            // those requests are answered too.
            if (bodies.size() < 3) self(self);
        });
    };
    next(next);
    this->client.Finish();
    server.join();
    EXPECT_THAT(bodies, testing::ElementsAre("ok", "ok", "ok"));
}

TEST_F(CurlHttpClientTest, AnUnsafeAddressIsAnError) {
    // The host is not this machine, so plain HTTP is refused. The refusal comes as a response
    // after Finish, like any other error.
    Send(client, {.url = "http://game.test/action"});
    client.Finish();
    EXPECT_THAT(response.value().error, HasSubstr("must use https"));
}

/// OpenSSL is started without the texts of its errors, which nothing shows, and still speaks TLS. The handshake needs
/// the system's certificates, which the game's set-up installs.
TEST_F(CurlHttpClientTest, TlsStartsWithoutTheTextsOfItsErrors) {
    Send(client, {.url = "https" + url.substr(4)});
    // Hides the connection of the fixture, so this one is not counted.
    FileDescriptor connection;
    std::string received;
    // Enough for the header of the first TLS record; the rest of the greeting doesn't matter here.
    while (received.size() < 5 && !response) {
        client.Poll();
        if (!connection.IsOpen())
            connection = FileDescriptor(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK));
        for (char byte = 0; read(connection.Number(), &byte, 1) == 1;) received += byte;
    }
    ASSERT_GE(received.size(), 5U);
    EXPECT_EQ(received[0], '\x16') << "a TLS handshake begins";
    // The client expects a TLS record and gets plain text, so it must report an SSL error and not
    // a body.
    EXPECT_EQ(write(connection.Number(), kOk.data(), kOk.size()), std::ssize(kOk));
    connection = FileDescriptor();
    client.Finish();
    EXPECT_THAT(response.value().error, HasSubstr("SSL"));

    // Finds the library only if the client has already brought it into the process, so the check
    // sees the state that the client left.
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!crypto) GTEST_SKIP() << "this build of the HTTP library speaks TLS through another library";
    const auto reasonOf = reinterpret_cast<const char* (*)(unsigned long)>(dlsym(crypto, "ERR_reason_error_string"));
    // Errors of the TLS library's own and of its cryptography's, as library and reason.
    constexpr std::pair<unsigned long, unsigned long> kErrors[] = {{20, 134}, {11, 101}};
    for (const auto& [library, reason] : kErrors) {
        // The library goes above the 23 bits of the reason, so 11 and 101 make 0x05800065. No text
        // may be found for it. A missing function gives an empty string, which is not null and
        // fails the check.
        EXPECT_EQ(reasonOf ? reasonOf((library << 23) | reason) : "", nullptr) << library << ' ' << reason;
    }
    // Gives back the reference that dlopen took, even though it loaded nothing.
    dlclose(crypto);
}

/// What the game leaves unstarted in itself it does not pass on to the programs that it starts, which may need it; what
/// the user set stays for both.
TEST(CurlLibraryTest, GnuTlsIsLeftUnstartedInTheGameAloneUnlessTheUserSaidSo) {
    constexpr const char* kName = "GNUTLS_NO_IMPLICIT_INIT";
    const auto passedOn = [] {
        std::vector<std::string> entries;
        for (const char* entry : CurlLibrary::EnvironmentForOthers()) {
            // Skips the null pointer that closes the list. The name is matched together with its
            // equals sign, so a longer name doesn't count.
            if (entry && std::string_view(entry).starts_with("GNUTLS_NO_IMPLICIT_INIT=")) entries.emplace_back(entry);
        }
        return entries;
    };
    // A value that is already there counts as the user's, so it has to survive TuneProcess and be
    // passed on unchanged.
    setenv(kName, "0", 1);
    CurlLibrary::TuneProcess();
    EXPECT_STREQ(std::getenv(kName), "0");
    EXPECT_THAT(passedOn(), testing::ElementsAre("GNUTLS_NO_IMPLICIT_INIT=0"));

    unsetenv(kName);
    // With nothing set, TuneProcess puts in its own value, which is then left out for other
    // programs.
    CurlLibrary::TuneProcess();
    EXPECT_STREQ(std::getenv(kName), "1");
    EXPECT_THAT(passedOn(), testing::IsEmpty());
    // A list of environment entries for starting a program has to end with a null pointer.
    EXPECT_EQ(CurlLibrary::EnvironmentForOthers().back(), nullptr);
    // Removes what TuneProcess set, since the variable would otherwise stay for the rest of the
    // process.
    unsetenv(kName);
}

}  // namespace
}  // namespace lantern
