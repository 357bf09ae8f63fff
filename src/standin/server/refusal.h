#pragma once

#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace lantern::standin {

/// Ends an action with its message as the "failReason". Nothing that the action changed is kept.
class Refusal : public Error {
public:
    /// `withTime` adds "serverTime", for a client whose clock may be why it asked too early.
    explicit Refusal(std::string_view reason, bool withTime = false) : Error(std::string(reason)), withTime(withTime) {}

    bool withTime;
};

inline constexpr std::string_view kBadRequest = "잘못된 요청입니다.";

inline void Require(bool condition, std::string_view reason = kBadRequest) {
    if (!condition) throw Refusal(reason);
}

/// For a condition that only time can fulfil.
inline void RequireDue(bool condition, std::string_view reason = "아직 시간이 되지 않았습니다.") {
    if (!condition) throw Refusal(reason, true);
}

}  // namespace lantern::standin
