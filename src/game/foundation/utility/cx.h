#pragma once

#include <ranges>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"

namespace lantern {

/// A debugging trace that prints collections compactly, and a few float helpers.
struct cx {  // NOLINT(readability-identifier-naming): short, as every caller writes it
    static constexpr float ALMOST_EQAUL_EPSILON = 0.0001F;
    static inline std::string _prompt;
    static inline std::string _separator = " , ";
    static inline bool _isCxInit = false;

    static void init() { _isCxInit = true; }
    static void dispose() {}

    /// Logs "[12:30:05] > a , b".
    template <class... Args>
    static void trace(const Args&... args) {
        const std::vector<std::string> texts{I(args, _separator)...};
        LogInfo("{}[{}] > {}", _prompt, WallClock::Now().Format("HH:mm:ss"), fmt::join(texts, _separator));
    }
    template <class... Args>
    static void traceInfo(const Args&... args) {
        trace(args...);
    }
    /// Gives the texts of a trace that names its thread, and logs nothing.
    template <class... Args>
    static std::vector<std::string> traceTid(const Args&... args) {
        return {fmt::format("[ThreadId: {}]", std::hash<std::thread::id>()(std::this_thread::get_id())),
                I(args, _separator)...};
    }

    /// "[1 , 2]" for a list, "[{a:1} , {b:2}]" for a dictionary and "null" for nothing. Inner lists use ",".
    template <class T>
    static std::string I(const T& o, std::string_view separator) {
        if constexpr (std::is_null_pointer_v<T>) {
            return "null";
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(o);
        } else if constexpr (std::is_same_v<T, Json>) {
            return o.Dump();
        } else if constexpr (std::ranges::range<T>) {
            std::vector<std::string> items;
            for (const auto& item : o) items.push_back(I(item, ","));
            return fmt::format("[{}]", fmt::join(items, separator));
        } else if constexpr (requires { o.first, o.second; }) {
            return "{" + I(o.first, ",") + ":" + I(o.second, ",") + "}";
        } else if constexpr (requires { *o; }) {
            return o ? I(*o, separator) : "null";
        } else if constexpr (requires { o.ToString(); }) {
            return o.ToString();
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatGeneral(o);
        } else {
            return fmt::to_string(o);
        }
    }

    static bool almostEqual(float a, float b, float epsilon = ALMOST_EQAUL_EPSILON) {
        return std::abs(a - b) <= epsilon;
    }
    static float clamp(float value, float min, float max) { return value < min ? min : std::min(value, max); }
    static float lerp(float from, float to, float ratio) { return (to - from) * ratio + from; }
    static float inverseLerp(float from, float to, float value) { return (value - from) / (to - from); }
    /// The curve is clamped, not the ratio, so far outside 0 to 1 it turns back.
    static float smoothLerp(float from, float to, float ratio) {
        return lerp(from, to, clamp(ratio * ratio * (3 - 2 * ratio), 0, 1));
    }

    /// Carries a value from one range over to another.
    static float lmap(float value, float from1, float to1, float from2, float to2, bool useClamp) {
        const float mapped = lerp(from2, to2, inverseLerp(from1, to1, value));
        return useClamp ? clamp(mapped, from2, to2) : mapped;
    }
};

}  // namespace lantern
