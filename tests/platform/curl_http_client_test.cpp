/*
 * Checks the HTTP client built on curl against a server made of bare loopback sockets. Exchange
 * takes turns between polling the client and reading what arrives, writes a fixed reply, closes
 * the connection and lets Finish deliver the answer into the response that Send had cleared. The
 * server doesn't parse HTTP, so each test names the bytes with which its request ends. The last
 * test needs no server and follows one environment variable through CurlLibrary.
 */
#include "platform/curl_http_client.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/curl_library.h"
#include "platform/files.h"

namespace lantern {
namespace {

using testing::HasSubstr;

/// The test plays the server on the client's own thread, which only works if the client never blocks.
class CurlHttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one; getsockname writes it back
        // into the address, from which the url is made.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.Number(), generic, size) | listen(listener.Number(), 4) |
                      getsockname(listener.Number(), generic, &size),
                  0);
        url = fmt::format("http://127.0.0.1:{}/action", ntohs(address.sin_port));
    }

    /// Answers with `reply` once the request has come up to `ending`, and gives the request as it came.
    std::string Exchange(HttpRequest request, std::string_view ending, std::string_view reply) {
        Send(client, std::move(request));
        FileDescriptor connection;
        std::string received;
        // A response that comes early, such as an error, ends the loop too, since the awaited
        // bytes may then never arrive.
        while (!received.ends_with(ending) && !response) {
            client.Poll();
            // With nobody waiting, accept4 fails at once, the descriptor stays closed and the next
            // round tries again.
            if (!connection.IsOpen())
                connection = FileDescriptor(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK));
            // The connection doesn't block, so the read fails when nothing more is there and the
            // loop goes back to polling.
            for (char byte = 0; read(connection.Number(), &byte, 1) == 1;) received += byte;
        }
        EXPECT_EQ(write(connection.Number(), reply.data(), reply.size()), std::ssize(reply));
        // Has to come before Finish: kOk gives no length, so its body ends only with the
        // connection.
        connection = FileDescriptor();
        client.Finish();
        return received;
    }

    // The callback writes into the fixture, so the sender must be finished before the test ends.
    // An answer may come from Poll or Finish, but not from Send itself.
    void Send(HttpClient& sender, HttpRequest request) {
        response.reset();
        sender.Send(std::move(request), [this](const HttpResponse& given) { response = given; });
        EXPECT_FALSE(response) << "answered inside Send";
    }

    static constexpr std::string_view kOk = "HTTP/1.0 200 OK\r\n\r\n{\"ok\":1}";
    FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    std::string url;
    CurlHttpClient client;
    std::optional<HttpResponse> response;
};

TEST_F(CurlHttpClientTest, PostsGetsAndUploads) {
    // The body closes the request, so its own text serves as the ending. No method is named, and
    // POST is what arrives.
    EXPECT_THAT(Exchange({.url = url, .headers = {{"Content-Type", "application/json"}}, .body = "안녕"}, "안녕", kOk),
                AllOf(HasSubstr("POST /action "), HasSubstr("Content-Type: application/json\r\n")));
    EXPECT_EQ(response.value().error, "");
    EXPECT_EQ(response.value().body, "{\"ok\":1}");

    // A GET has no body and ends with the empty line after its headers.
    EXPECT_THAT(Exchange({.method = HttpRequest::Method::Get, .url = url}, "\r\n\r\n", kOk), HasSubstr("GET /action "));
    // An upload ends with the closing boundary, which has two dashes behind it.
    EXPECT_THAT(Exchange({.url = url, .body = "bytes", .uploadName = "log"}, "--\r\n", kOk),
                HasSubstr("name=\"log\"; filename=\"log\"\r\nContent-Type: multipart/form-data\r\n\r\nbytes\r\n"));
}

TEST_F(CurlHttpClientTest, BadRepliesAreErrors) {
    // In turn: a failure status, a redirect that is not followed, 3 bytes where 99 were promised,
    // something that is not HTTP, and a close without a word.
    for (const char* reply : {"HTTP/1.0 500 Oops\r\n\r\n{}", "HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\n\r\n",
                              "HTTP/1.0 200 OK\r\nContent-Length: 99\r\n\r\ncut", "nonsense", ""}) {
        Exchange({.url = url, .body = "end"}, "end", reply);
        EXPECT_NE(response.value().error, "") << reply;
    }
}

TEST_F(CurlHttpClientTest, ASilentServerAnAbsentOneAndAnUnsafeAddressAreErrors) {
    CurlHttpClient impatient(std::chrono::milliseconds(50));
    const auto errorFrom = [&](const std::string& address) {
        Send(impatient, {.url = address});
        impatient.Finish();
        return response.value().error;
    };
    // The system completes the connection from the listener's queue, but no one accepts it or
    // replies, so the 50 milliseconds run out.
    EXPECT_THAT(errorFrom(url), HasSubstr("Timeout"));
    // With the listener closed, the port refuses the connection.
    listener = FileDescriptor();
    EXPECT_NE(errorFrom(url), "");
    EXPECT_THAT(errorFrom("http://game.test/action"), HasSubstr("must use https"));
}

/// OpenSSL is started without the texts of its errors, which nothing shows, and still speaks TLS. The handshake needs
/// the system's certificates, which the game's set-up installs.
TEST_F(CurlHttpClientTest, TlsStartsWithoutTheTextsOfItsErrors) {
    // Dropping the first four characters, "http", and putting "https" before the rest keeps the
    // address and the port.
    Send(client, {.url = "https" + url.substr(4)});
    FileDescriptor connection;
    std::string received;
    // Five bytes are the header of a TLS record, whose first byte gives its type.
    while (received.size() < 5 && !response) {
        client.Poll();
        if (!connection.IsOpen())
            connection = FileDescriptor(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK));
        for (char byte = 0; read(connection.Number(), &byte, 1) == 1;) received += byte;
    }
    ASSERT_GE(received.size(), 5U);
    EXPECT_EQ(received[0], '\x16') << "a TLS handshake begins";
    // A plain HTTP reply is no TLS record, so the handshake has to fail with an SSL error.
    EXPECT_EQ(write(connection.Number(), kOk.data(), kOk.size()), std::ssize(kOk));
    connection = FileDescriptor();
    client.Finish();
    EXPECT_THAT(response.value().error, HasSubstr("SSL"));

    // RTLD_NOLOAD only finds a library that the process has already loaded. Nothing is loaded for
    // the sake of the check.
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (!crypto) GTEST_SKIP() << "this build of the HTTP library speaks TLS through another library";
    const auto reasonOf = reinterpret_cast<const char* (*)(unsigned long)>(dlsym(crypto, "ERR_reason_error_string"));
    // Errors of the TLS library's own and of its cryptography's, as library and reason.
    constexpr std::pair<unsigned long, unsigned long> kErrors[] = {{20, 134}, {11, 101}};
    for (const auto& [library, reason] : kErrors) {
        // An error code holds the library above bit 23 and the reason below it: 20 and 134 make
        // 0x0A000086. Null means that no text is loaded. If the function isn't found, the empty
        // string is not null and the check fails.
        EXPECT_EQ(reasonOf ? reasonOf((library << 23) | reason) : "", nullptr) << library << ' ' << reason;
    }
    dlclose(crypto);
}

/// What the game leaves unstarted in itself it does not pass on to the programs that it starts, which may need it; what
/// the user set stays for both.
TEST(CurlLibraryTest, GnuTlsIsLeftUnstartedInTheGameAloneUnlessTheUserSaidSo) {
    constexpr const char* kName = "GNUTLS_NO_IMPLICIT_INIT";
    const auto passedOn = [] {
        std::vector<std::string> entries;
        // The list ends with a null pointer, which must not be made into a string_view.
        for (const char* entry : CurlLibrary::EnvironmentForOthers()) {
            if (entry && std::string_view(entry).starts_with("GNUTLS_NO_IMPLICIT_INIT=")) entries.emplace_back(entry);
        }
        return entries;
    };
    // Stands for a choice of the user, which TuneProcess must neither replace nor hide from other
    // programs.
    setenv(kName, "0", 1);
    CurlLibrary::TuneProcess();
    EXPECT_STREQ(std::getenv(kName), "0");
    EXPECT_THAT(passedOn(), testing::ElementsAre("GNUTLS_NO_IMPLICIT_INIT=0"));

    unsetenv(kName);
    CurlLibrary::TuneProcess();
    // Now the value is the game's own, so it is set here but missing from what others are given.
    EXPECT_STREQ(std::getenv(kName), "1");
    EXPECT_THAT(passedOn(), testing::IsEmpty());
    EXPECT_EQ(CurlLibrary::EnvironmentForOthers().back(), nullptr);
    // The environment belongs to the whole process, so the variable is not left behind for later
    // tests.
    unsetenv(kName);
}

}  // namespace
}  // namespace lantern
