#include "platform/url.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "platform/files.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A desktop whose opener is a script of the test's, and whose standard error the test reads.
class DesktopLinksTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the old PATH and standard error are
    // already saved. With PATH holding only this folder, no installed xdg-open can be found, and
    // scripts must make do with shell built-ins.
    DesktopLinksTest() {
        setenv("PATH", folder_.Path().c_str(), 1);
        const int file = open(errorsFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~DesktopLinksTest() override {
        dup2(savedErrors_, STDERR_FILENO);
        close(savedErrors_);
        setenv("PATH", savedPath_.c_str(), 1);
    }

    /// The opener runs `body`, after leaving its link in the file "ran".
    void InstallOpener(const std::string& body) const {
        const std::string path = folder_.Path() + "/xdg-open";
        WriteFileAtomically(path, "#!/bin/sh\necho \"$1\" > '" + folder_.Path() + "/ran'\n" + body + "\n");
        chmod(path.c_str(), 0700);
    }
    bool Ran() const { return std::filesystem::exists(folder_.Path() + "/ran"); }

    /// Polls until the link's opener has ended and a little longer, or a failure has come.
    bool OpenAndWait(const std::string& url) {
        bool failed = false;
        links_.Open(url, [&] { failed = true; });
        EXPECT_FALSE(failed) << "a failure is told between frames";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Success has no callback, so it is inferred from silence: once the script has run, twenty
        // polls 10 ms apart, about 200 ms, must pass without a failure. A refused link never runs
        // the script, so its polls count from the start. The 20 seconds merely bound a hang.
        int quietPolls = 0;
        while (!failed && quietPolls < 20 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            links_.Poll();
            if (Ran() || !IsOpenableLink(url)) ++quietPolls;
        }
        return failed;
    }
    std::string Errors() const { return ReadFile(errorsFile_); }

    // Order matters: errorsFile_ is built from folder_, which must therefore come first.
    TemporaryFolder folder_;
    std::string savedPath_ = getenv("PATH");
    int savedErrors_ = dup(STDERR_FILENO);
    std::string errorsFile_ = folder_.Path() + "/errors";
    DesktopLinks links_;
};

TEST_F(DesktopLinksTest, AFailureIsToldOnceAndLoggedInOneLine) {
    const std::string noise = "for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do echo \"xdg-open: line $i\" >&2; done";
    const struct {
        const char* name;
        std::optional<std::string> opener;
        std::string url;
        bool fails;
        std::string logged;
    } cases[] = {
        {"opened", noise + "\nexit 0", "https://lantern.test/cafe", false, ""},
        {"no application", noise + "\nexit 3", "mailto:help@lantern.test", true,
         "no application opened mailto:help@lantern.test: the desktop has no application for it"},
        {"application failed", "exit 4", "https://lantern.test/a", true,
         "no application opened https://lantern.test/a: the application failed to open it"},
        {"killed", "kill -9 $$", "https://lantern.test/b", true,
         "no application opened https://lantern.test/b: the opener was stopped"},
        {"no opener", std::nullopt, "https://lantern.test/c", true,
         "no application opened https://lantern.test/c: xdg-open cannot be started: No such file or directory"},
        {"not a link", "exit 0", "file:///etc/passwd", true,
         "no application opened file:///etc/passwd: it is not a link that the game opens"},
    };
    for (const auto& [name, opener, url, fails, logged] : cases) {
        SCOPED_TRACE(name);
        // Both files are cleared so that an earlier case's script or "ran" mark cannot decide this
        // one.
        std::filesystem::remove(folder_.Path() + "/xdg-open");
        std::filesystem::remove(folder_.Path() + "/ran");
        if (opener) InstallOpener(*opener);
        std::vector<std::string> lines;
        const LogWatcher watcher([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(OpenAndWait(url), fails);
        // Comparing the whole list also catches a failure that is logged twice or spread over
        // several lines.
        EXPECT_EQ(lines, logged.empty() ? std::vector<std::string>{} : std::vector{logged});
        EXPECT_EQ(Ran(), opener && IsOpenableLink(url)) << "only links go to the opener";
    }
    EXPECT_THAT(Errors(), Not(HasSubstr("xdg-open: line"))) << "what the opener writes stays out of the game's log";
}

}  // namespace
}  // namespace lantern
