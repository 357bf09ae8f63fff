/*
 * Tests the server as a process of its own, over real connections: what outlives a stop, which
 * time it tells, how it takes bad bodies and idle connections, and when it ends. The fixture
 * starts it, creates an account and logs in; Post then sends the envelope of that login, with
 * whatever fields a test has added. Connect opens plain sockets for requests that pause or never
 * end.
 */
#include "standin/server_process.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/curl_http_client.h"

namespace lantern::standin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A connection of the test's own, which says only what it is told to.
FileDescriptor Connect(int port, std::string_view text) {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket.Number(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a send on a closed connection into an error, where SIGPIPE would end the
    // test program. An empty text sends nothing and gives 0, which equals its size.
    EXPECT_EQ(send(socket.Number(), text.data(), text.size(), MSG_NOSIGNAL), std::ssize(text));
    return socket;
}

/// Whether the other side closes the connection before `deadline`, with no answer.
bool ClosedUnanswered(const FileDescriptor& socket, std::chrono::steady_clock::time_point deadline) {
    pollfd wait{.fd = socket.Number(), .events = POLLIN, .revents = 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A negative timeout would make poll wait without end, so a deadline already past becomes 0,
    // which still looks at the socket once.
    if (poll(&wait, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) != 1) return false;
    char byte = 0;
    // A result of 0 is an orderly close and -1 an error such as a reset; both count as closed. A
    // byte that can be read is an answer and gives false.
    return recv(socket.Number(), &byte, 1, 0) <= 0;
}

/// The real program, over real HTTP.
class ServerProcessTest : public testing::Test {
protected:
    ServerProcessTest() {
        server.SetClock(DateTime::Parse("2026-03-11T12:00:00+09:00"));
        account = server.CreateAccount("stage20");
        envelope = Json::Object({{"buildNum", 52}, {"userId", account.userId}, {"loginKey", account.loginKey}});
        const Json info = Post("/newLogin").At("userInfo");
        envelope.Set("userIdx", info.At("userIdx")).Set("httpToken", info.At("httpToken"));
    }

    HttpResponse Send(HttpRequest request) {
        HttpResponse response;
        http.Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
        // The callback writes to a local variable, so the request has to be finished before this
        // function returns.
        http.Finish();
        return response;
    }

    Json Post(const std::string& path) {
        return Json::Parse(Send({.url = server.Url() + path, .body = envelope.Dump()}).body);
    }

    // Members are destroyed in reverse order, so the folder outlives the server that keeps its
    // data in it.
    TemporaryFolder folder;
    ServerProcess server{folder.Path() + "/data"};
    CurlHttpClient http;
    ServerProcess::Credentials account;
    Json envelope;
};

TEST_F(ServerProcessTest, WhatWasAcknowledgedSurvivesAKill) {
    envelope.Set("productId", "dia_500").Set("rawreceipt", "paid");
    const Json gems = Post("/buyProduct").At("updateUserInfo").At("dia");
    server.Stop();
    EXPECT_NE(Send({.url = server.Url() + "/buyProduct", .body = "{}"}).error, "");

    const int port = server.Port();
    server.Start();
    EXPECT_EQ(server.Port(), port);
    EXPECT_EQ(server.ReadAccount(account.userId).At("userInfo").At("dia"), gems);
    // The envelope still carries the same receipt, so its use must have been stored along with the
    // gems.
    EXPECT_EQ(Post("/buyProduct").At("failReason"), Json("alreadyUsed"));
    // This is the day of the clock that the fixture set, so that setting has outlived the stop
    // too.
    EXPECT_EQ(Post("/newLogin").At("pvpNum"), Json(20260311));

    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        // With the owner's bits masked out, those of the group and of others remain. Mode 0600
        // leaves none; 0644 would leave 044 and fail.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
}

TEST_F(ServerProcessTest, EachRequestReadsTheClockAsItWasLastSetAlsoWhileTheServerWasStopped) {
    const auto serverTime = [&] {
        return DateTime::Parse(Post("/newLogin").At("serverTime").AsString()).UnixMilliseconds();
    };
    // The first time is 20 ms before midnight, so lost milliseconds would show. The last one goes
    // back by half a day, which the server has to follow as well.
    for (const char* now :
         {"2026-03-11T23:59:59.980+09:00", "2026-03-12T00:00:00+09:00", "2026-03-11T12:00:00+09:00"}) {
        server.SetClock(DateTime::Parse(now));
        EXPECT_EQ(serverTime(), DateTime::Parse(now).UnixMilliseconds()) << now;
    }

    server.Stop();
    server.SetClock(DateTime::Parse("2026-04-01T08:00:00+09:00"));
    server.Start();
    EXPECT_EQ(serverTime(), DateTime::Parse("2026-04-01T08:00:00+09:00").UnixMilliseconds());
}

TEST_F(ServerProcessTest, BadBodiesAreRefusedAndTheServerGoesOn) {
    const Json before = server.ReadAccount(account.userId);
    const std::string url = server.Url() + "/newLogin";
    // In turn: no body, JSON that breaks off, a list in place of an object, a byte that is not
    // valid UTF-8, 60,000 opened lists, a good body with 200,000 spaces after it, an upload, and a
    // good body on another path.
    const HttpRequest requests[] = {
        {.url = url},
        {.url = url, .body = "{\"userId\":"},
        {.url = url, .body = "[]"},
        {.url = url, .body = "{\"userId\":\"\xFF\"}"},
        {.url = url, .body = std::string(60'000, '[')},
        {.url = url, .body = envelope.Dump() + std::string(200'000, ' ')},
        {.url = url, .body = "x", .uploadName = "file"},
        {.url = server.Url() + "/create", .body = envelope.Dump()},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Send(request);
        // A refusal has to come as an HTTP answer, not as a dropped connection, which would leave
        // no JSON to parse.
        ASSERT_EQ(response.error, "") << request.body.substr(0, 20);
        EXPECT_EQ(Json::Parse(response.body).At("success"), Json(false));
    }
    EXPECT_TRUE(server.ReadAccount(account.userId) == before);
    EXPECT_EQ(Post("/checkRewardAd").At("success"), Json(true));
}

TEST_F(ServerProcessTest, SilentAndSlowConnectionsKeepNoOneWaitingAndAreClosed) {
    // Each slow one sends a byte now and then, more often than the silence limit, and never ends its request: in the
    // request line, in a header, or in the body.
    const std::string_view slowBeginnings[] = {
        "POST /",
        "POST /newLogin HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Wait: ",
        "POST /newLogin HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n{\"userId\":\"",
    };
    std::vector<FileDescriptor> slow;
    for (int count = 0; count < 36; ++count) slow.push_back(Connect(server.Port(), slowBeginnings[count % 3]));
    // An entry stays empty while its connection is open. The dripping thread writes here, so the
    // test reads it only after the join.
    std::vector<std::optional<std::chrono::seconds>> slowLasted(slow.size());
    // Declared after the two vectors it uses, so it is destroyed before them. Its destructor asks
    // the loop to stop and joins it, also when a failed assertion leaves the test early.
    std::jthread dripping([&](const std::stop_token& stop) {
        const auto opened = std::chrono::steady_clock::now();
        for (auto now = opened; !stop.stop_requested() && now < opened + 30s; now = std::chrono::steady_clock::now()) {
            for (std::size_t index = 0; index < slow.size(); ++index) {
                if (slowLasted[index]) continue;
                pollfd wait{.fd = slow[index].Number(), .events = POLLIN, .revents = 0};
                char byte = 'a';
                // Nothing to read means that the connection is still open, so it gets its next
                // byte. Otherwise a read that gives 0 or an error means that it was closed, and
                // its time is noted.
                if (poll(&wait, 1, 0) == 0)
                    send(slow[index].Number(), &byte, 1, MSG_NOSIGNAL);
                else if (recv(slow[index].Number(), &byte, 1, 0) <= 0)
                    slowLasted[index] = std::chrono::duration_cast<std::chrono::seconds>(now - opened);
            }
            if (std::ranges::all_of(slowLasted, [](const auto& lasted) { return lasted.has_value(); })) return;
            std::this_thread::sleep_for(1s);
        }
    });

    // Each silent one stops somewhere in a request, or before one.
    const std::string_view beginnings[] = {
        "",
        "POST /newLogin HTTP/1.1\r\nHost: 127.0.0.1\r\n",
        "POST /newLogin HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{\"userId\":",
    };
    std::vector<FileDescriptor> silent;
    for (int count = 0; count < 500; ++count) silent.push_back(Connect(server.Port(), beginnings[count % 3]));

    // Far more than an answer takes, and far less than the silent ones would hold it up if each kept a thread.
    CurlHttpClient patient(10s);
    HttpResponse login;
    patient.Send({.url = server.Url() + "/newLogin", .body = envelope.Dump()},
                 [&](const HttpResponse& answer) { login = answer; });
    patient.Finish();
    ASSERT_EQ(login.error, "");
    EXPECT_EQ(Json::Parse(login.body).At("success"), Json(true));

    // A kept connection that pauses between its requests is still served, for longer than any one request may take.
    const std::string request =
        fmt::format("POST /checkRewardAd HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                    envelope.Dump().size(), envelope.Dump());
    const FileDescriptor kept = Connect(server.Port(), request);
    // Five requests with four pauses of 3 s keep this one connection in use for at least 12 s.
    for (int round = 0; round < 5; ++round) {
        char reply[4096];
        ASSERT_GT(recv(kept.Number(), reply, sizeof reply, 0), 0) << round;
        EXPECT_THAT(std::string(reply, 15), testing::StartsWith("HTTP/1.1 200")) << round;
        if (round == 4) break;
        std::this_thread::sleep_for(3s);
        send(kept.Number(), request.data(), request.size(), MSG_NOSIGNAL);
    }

    // One deadline holds for all 500 together, so the wait does not grow with their number.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (const FileDescriptor& socket : silent) ASSERT_TRUE(ClosedUnanswered(socket, deadline)) << &socket - &silent[0];

    // Outliving the silence limit shows that the bytes kept them from looking silent.
    dripping.join();
    for (std::size_t index = 0; index < slow.size(); ++index) {
        ASSERT_TRUE(slowLasted[index]) << index << " is still open";
        EXPECT_GT(*slowLasted[index], 6s) << index;
        EXPECT_LT(*slowLasted[index], 15s) << index;
    }
}

TEST_F(ServerProcessTest, TheControlChannelPlansRefusalsAndPushes) {
    server.RefuseNext("/checkRewardAd", "waitForServerUpdate", 2);
    server.PushFields(account.userId, Json::Object({{"dia", 7}}));
    server.PushCharacter(account.userId, "Reaper");
    server.PushNotice(account.userId, "점검 안내", 60);
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Post("/checkRewardAd").At("failReason"), Json("waitForServerUpdate"));

    // The pushes were planned before the two refusals yet come with the first success, so a
    // refusal does not use them up.
    const Json reply = Post("/checkRewardAd");
    EXPECT_EQ(reply.At("updateUserInfo"), Json::Object({{"dia", 7}}));
    EXPECT_EQ(reply.At("newCharacter").At("uniqueId"), Json("Reaper"));
    EXPECT_EQ(reply.At("newNotice").At("message"), Json("점검 안내"));
    // A push is delivered once, so the next reply is bare again.
    EXPECT_EQ(Post("/checkRewardAd"), Json::Object({{"success", true}}));
    EXPECT_THROW(server.EditAccount(account.userId, Json::Object({{"gems", 1}})), std::exception);
    EXPECT_THROW(server.CreateAccount("rich"), std::exception);
}

TEST(ServerProcessStartTest, AServerStartedWithoutWaitingIsAwaitedBeforeAnythingIsAskedOfIt) {
    TemporaryFolder folder;
    // Whatever is asked first waits for the server to listen, and a command takes the server's answer, not the port
    // that it told first.
    const std::pair<std::string, std::function<void(ServerProcess&)>> firsts[] = {
        {"awaited", [](ServerProcess& server) { server.AwaitListening(); }},
        {"started", [](ServerProcess& server) { server.Start(); }},
        {"seeded", [](ServerProcess& server) { server.SetSeed(7); }},
        {"asked", [](ServerProcess& server) { EXPECT_FALSE(server.CreateAccount("new").userId.empty()); }},
    };
    for (const auto& [name, first] : firsts) {
        ServerProcess server(folder.Path() + "/" + name, ServerProcess::Unawaited{});
        first(server);
        EXPECT_TRUE(server.IsRunning()) << name;
        EXPECT_GT(server.Port(), 0) << name;
        EXPECT_FALSE(server.CreateAccount("new").userId.empty()) << name;
    }

    // One that cannot keep its files says so where it is awaited, and is not left running.
    WriteFileAtomically(folder.Path() + "/file", "");
    // A regular file stands where the data's parent folder would have to be. The constructor does
    // not wait for the server, so the failure is expected from AwaitListening.
    ServerProcess failing(folder.Path() + "/file/data", ServerProcess::Unawaited{});
    EXPECT_THROW(failing.AwaitListening(), std::exception);
    EXPECT_FALSE(failing.IsRunning());
}

TEST_F(ServerProcessTest, TheServerEndsWithAParentThatIsKilled) {
    // The child has to be the one that starts the server, so the fixture's own goes first.
    server.Stop();
    const pid_t parent = fork();
    if (parent == 0) {
        server.Start();
        // SIGKILL lets no destructor or handler run, so the child cannot stop the server on its
        // way out.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(parent, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The parent's `server` object still has the address of the first start, which a restart uses
    // again. The end may take a moment, so this asks again every 10 ms, for 1000 tries at most.
    for (int tries = 0; Send({.url = server.Url() + "/newLogin"}).error.empty(); ++tries) {
        ASSERT_LT(tries, 1000) << "the orphan still serves";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace
}  // namespace lantern::standin
