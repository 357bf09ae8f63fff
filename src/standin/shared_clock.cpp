/*
 * Keeps one atomic count of Unix milliseconds in an anonymous memory file that one process creates
 * and another maps through its descriptor. The creating constructor sizes the file, maps it and
 * marks it unset, while the adopting one only maps it and so keeps whatever is already stored.
 */
#include "standin/shared_clock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/error.h"

namespace lantern::standin {
namespace {

constexpr auto kSize = sizeof(std::atomic<std::int64_t>);

std::atomic<std::int64_t>* Map(int file) {
    void* memory = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED) throw Error("the shared clock cannot be mapped: {}", std::strerror(errno));
    return static_cast<std::atomic<std::int64_t>*>(memory);
}

}  // namespace

SharedClock::SharedClock() : file_(memfd_create("lantern-clock", MFD_CLOEXEC)) {
    // A new memory file has no length, and touching a mapping past the end of its file raises
    // SIGBUS, so it is sized before the first store.
    if (!file_.IsOpen() || ftruncate(file_.Number(), kSize) != 0)
        throw Error("no memory for a shared clock: {}", std::strerror(errno));
    milliseconds_ = Map(file_.Number());
    // Fresh memory reads as zero, which Get would hand out as the start of 1970 rather than as
    // none.
    milliseconds_->store(kUnset);
}

SharedClock::SharedClock(FileDescriptor file) : file_(std::move(file)), milliseconds_(Map(file_.Number())) {}

SharedClock::~SharedClock() {
    munmap(milliseconds_, kSize);
}

void SharedClock::Set(DateTime now) {
    milliseconds_->store(now.UnixMilliseconds());
}

std::optional<DateTime> SharedClock::Get() const {
    const std::int64_t milliseconds = milliseconds_->load();
    if (milliseconds == kUnset) return std::nullopt;
    return DateTime::FromUnixMilliseconds(milliseconds);
}

}  // namespace lantern::standin
