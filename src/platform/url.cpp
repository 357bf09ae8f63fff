/*
 * Decides which server addresses and links are acceptable, and runs the desktop's opener for
 * links. `Open` records every link, with either a running process or a problem, and `Poll` later
 * collects the ended processes and the problems together, so failures take one path.
 */
#include "platform/url.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/log.h"
#include "platform/curl_library.h"
#include "platform/loopback_http_client.h"

namespace lantern {
namespace {

// The library allocates the text, so the library's own function frees it, after the result has
// been copied out. A part that cannot be read leaves the pointer null and gives an empty string.
std::string Piece(const CurlLibrary& curl, CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl.urlGet(url, which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl.free);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Why the desktop's opener gave up, from how it ended.
std::string Ending(int status) {
    // The exit status has a meaning only after a normal exit, so an end by a signal is sorted out
    // first.
    if (!WIFEXITED(status)) return "the opener was stopped";
    switch (WEXITSTATUS(status)) {
        case 3: return "the desktop has no application for it";
        case 4: return "the application failed to open it";
        default: return fmt::format("the opener ended with status {}", WEXITSTATUS(status));
    }
}

}  // namespace

std::optional<std::string> ServerUrlProblem(const std::string& url) {
    // The parser that will make the connection decides what the host is: the game's own for plain HTTP to this
    // machine, which needs no HTTP library, and otherwise the library's.
    if (LoopbackHttpClient::Parse(url)) return std::nullopt;
    const CurlLibrary& curl = CurlLibrary::Get();
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.urlCleanup);
    // Without flags the library does not guess a scheme, so an address that lacks one is refused
    // here.
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return fmt::format("'{}' is not an address such as https://host:443", url);
    const std::string scheme = Piece(curl, parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https" || (scheme == "http" && IsLoopback(Piece(curl, parsed.get(), CURLUPART_HOST))))
        return std::nullopt;
    return fmt::format("'{}' must use https://; plain http:// is for this machine only", url);
}

bool IsOpenableLink(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("mailto:") || url.starts_with("market://");
}

void DesktopLinks::Open(const std::string& url, std::function<void()> onFailed) {
    // Recorded before the link is checked, so that a refused one also reaches `onFailed` through
    // `Poll`.
    Opening& opening = openings_.emplace_back(Opening{.url = url, .onFailed = std::move(onFailed)});
    if (!IsOpenableLink(url)) {
        opening.problem = "it is not a link that the game opens";
        return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    std::string program = "xdg-open";
    // The link is a single argument that no shell splits or expands, and the null pointer ends the
    // list.
    std::array<char*, 3> arguments{program.data(), opening.url.data(), nullptr};
    pid_t child = 0;
    std::vector<char*> environment = CurlLibrary::EnvironmentForOthers();
    // The error number is the return value, not `errno`, so it goes straight to `strerror` below.
    const int failure = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    if (failure == 0)
        opening.process = child;
    else
        opening.problem = fmt::format("{} cannot be started: {}", program, std::strerror(failure));
}

void DesktopLinks::Poll() {
    // Failures are gathered first and called back after the walk: an `onFailed` that calls `Open`
    // adds to `openings_`, which must not happen while `erase_if` goes through it.
    std::vector<Opening> failed;
    std::erase_if(openings_, [&](Opening& opening) {
        if (opening.process) {
            int status = 0;
            // With `WNOHANG` the call returns 0 while the opener still runs, and the entry stays
            // for the next frame. Once it has ended, the same call reaps it.
            if (waitpid(*opening.process, &status, WNOHANG) != *opening.process) return false;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            opening.problem = Ending(status);
        }
        failed.push_back(std::move(opening));
        return true;
    });
    for (Opening& opening : failed) {
        LogWarning("no application opened {}: {}", opening.url, opening.problem);
        if (opening.onFailed) opening.onFailed();
    }
}

}  // namespace lantern
