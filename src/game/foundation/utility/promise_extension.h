#pragma once

#include "engine/core/log.h"
#include "engine/core/promise.h"
#include "engine/scene/routine.h"

namespace lantern {

/// Lets a routine wait for a promise.
struct PromiseExtension {
    /// Waits frame by frame until it settles. A rejection is logged.
    template <class T>
    static Routine ToEnumerator(Promise<T> promise) {
        promise.Catch([](const std::exception& error) { LogError("{}", error.what()); });
        while (promise.IsPending()) co_await Wait::NextFrame();
    }
};

}  // namespace lantern
