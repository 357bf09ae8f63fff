#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lantern {

/// Why the game will not talk to this address; none for HTTPS, and for plain HTTP to this machine.
std::optional<std::string> ServerUrlProblem(const std::string& url);

/// Whether it is a web, mail or store link, and so neither a local file nor a program's option.
bool IsOpenableLink(const std::string& url);

/// Hands links to the desktop's opener, without a shell, and tells which ones no application took. What the opener
/// writes is dropped: a failure is logged in one line.
class DesktopLinks {
public:
    DesktopLinks() = default;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;
    /// Openers that are still running are left to finish on their own.
    ~DesktopLinks() = default;

    /// `onFailed` is called from `Poll`, never from here.
    void Open(const std::string& url, std::function<void()> onFailed);
    /// Calls back for the links whose opener has ended without success. The application calls it before each frame.
    void Poll();

private:
    struct Opening {
        std::string url;
        std::function<void()> onFailed;
        /// None when the opener could not be started.
        std::optional<int> process;
        std::string problem;
    };

    std::vector<Opening> openings_;
};

}  // namespace lantern
