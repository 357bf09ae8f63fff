/*
 * Logs contained errors and hands each message to the newest collector of the current thread.
 * Collectors form a linked list through `outer_`, with `newest` as its head.
 */
#include "engine/core/error.h"

#include <utility>

#include "engine/core/log.h"

namespace lantern {
namespace {

thread_local ContainedErrors* newest = nullptr;

}  // namespace

void ReportContained(std::string_view where, const std::exception& error) {
    auto message = fmt::format("{}: {}", where, error.what());
    WriteLog(LogLevel::Error, message);
    if (newest) newest->messages_.push_back(std::move(message));
}

ContainedErrors::ContainedErrors() : outer_(std::exchange(newest, this)) {}

// Searches the chain instead of popping its head, so collectors may be destroyed in any order.
ContainedErrors::~ContainedErrors() {
    ContainedErrors** link = &newest;
    while (*link && *link != this) link = &(*link)->outer_;
    if (*link) *link = outer_;
}

std::vector<std::string> ContainedErrors::Take() {
    return std::exchange(messages_, {});
}

}  // namespace lantern
