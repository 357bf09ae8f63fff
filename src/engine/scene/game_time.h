#pragma once

namespace lantern {

/// The current scene's frame clock, in seconds.
class Time {
public:
    static constexpr float kFixedStep = 0.02F;
    static constexpr float kMaxScale = 100;

    /// The scaled length of this frame, or `kFixedStep` inside a fixed step.
    static float Delta();
    static float UnscaledDelta();

    /// Scaled and real time since the scene began.
    static double Now();
    static double UnscaledNow();
    static long FrameCount();

    /// Scales frame time, timed waits and the number of fixed steps. Clamped to 0 to `kMaxScale`.
    static float Scale();
    static void SetScale(float scale);
};

}  // namespace lantern
