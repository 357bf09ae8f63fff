#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"
#include "platform/files.h"

namespace lantern::standin {

/// A clock that the program which starts the server sets and the server reads, in memory that both map. Setting it
/// is a plain store, so a run that moves the clock before every request pays no round trip for it. A value that is
/// stored before a request is sent is the one that the server reads on receiving it.
class SharedClock {
public:
    /// A new clock that stands nowhere, so that its reader takes the wall clock.
    SharedClock();
    /// The clock in the memory that `file` holds, as another process made it. Throws if it cannot be mapped.
    explicit SharedClock(FileDescriptor file);
    ~SharedClock();
    SharedClock(const SharedClock&) = delete;
    SharedClock& operator=(const SharedClock&) = delete;

    /// To be handed to the reader.
    int File() const { return file_.Number(); }

    void Set(DateTime now);
    /// None until it is set. Its offset is UTC's.
    std::optional<DateTime> Get() const;

private:
    static constexpr std::int64_t kUnset = INT64_MIN;
    static_assert(std::atomic<std::int64_t>::is_always_lock_free, "another process shares it");

    FileDescriptor file_;
    std::atomic<std::int64_t>* milliseconds_ = nullptr;
};

}  // namespace lantern::standin
