#pragma once

#include <utility>

namespace lantern {

/// Keeps a flag set while it lives, exceptions or not; for code that must notice when it is re-entered.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~RaisedFlag() { flag_ = before_; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace lantern
