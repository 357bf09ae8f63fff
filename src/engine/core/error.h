#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// What the engine and the game throw. The engine contains it per callback, routine and reply handler.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// Logs an error that was stopped at `where` and tells the innermost `ContainedErrors`.
void ReportContained(std::string_view where, const std::exception& error);

/// Runs `work`; an exception is reported and goes no further. Returns whether `work` ran to its end.
template <class Work>
bool Contain(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportContained(where, error);
        return false;
    }
}

/// Collects the errors contained on its thread, so that tests and scenarios can fail on them.
/// When several are alive only the newest collects, which is how a test expects an error.
class ContainedErrors {
public:
    ContainedErrors();
    ~ContainedErrors();
    ContainedErrors(const ContainedErrors&) = delete;
    ContainedErrors& operator=(const ContainedErrors&) = delete;

    /// The messages collected since the last call.
    std::vector<std::string> Take();

private:
    friend void ReportContained(std::string_view, const std::exception&);

    ContainedErrors* outer_;
    std::vector<std::string> messages_;
};

}  // namespace lantern
