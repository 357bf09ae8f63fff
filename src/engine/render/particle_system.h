#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lantern {

/// A `Streak` lies along its flight; the others face the camera.
ENUM(ParticleShape, Glow, Disc, Ring, Star, Streak, Plus, Diamond, Smoke);

/// One particle as it is drawn, in the world.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float degrees;
    Color color;
};

/// Sparks, smoke and motes, played from the moment it is enabled. Nothing is simulated: a particle's place
/// follows from its number and its age, so an undrawn system costs nothing and draws no random numbers.
class ParticleSystem : public Component {
public:
    ParticleShape shape = ParticleShape::Glow;
    bool additive = true;
    /// Emitted at once after `delay`; then `rate` a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = kInfinity;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    /// Each particle draws these three between x and y; one number stands for both.
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{0.2F};
    /// The factor on its size at the end of its life.
    float endSize = 1;
    /// Particles are born inside the ellipsoid with these radii.
    Vec3 area{0};
    /// They leave within `spread` degrees of `direction`; 180 is every way.
    Vec3 direction{0, 1, 0};
    float spread = 180;
    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// How quickly the starting speed dies away, per second.
    float drag = 0;
    /// The most that a particle turns, in degrees a second.
    float spin = 0;
    /// Spaced evenly over a particle's life.
    std::vector<Color> colors{kWhite, kWhite.WithAlpha(0)};
    /// Particles stay where they were born instead of moving with the object.
    bool trail = false;
    FIELDS(ParticleSystem, Component, shape, additive, burst, rate, delay, duration, prewarm, lifetime, speed, size,
           endSize, area, direction, spread, gravity, drag, spin, colors, trail)

    /// Starts over.
    void Play();
    /// Ends the emission; the living particles finish their lives.
    void Stop();

    /// Adds the particles that are alive now.
    void Collect(std::vector<Particle>& particles) const;

    void Validate() const override;

protected:
    /// It plays from the start whenever it starts running, and stands in the scene's running list
    /// (`Running<ParticleSystem>`) while it runs.
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Footprint {
        float time;
        Vec3 position;
    };

    void LateUpdate() override;
    /// Seconds since the emission began.
    double Elapsed() const;
    Vec3 PositionAt(float time) const;
    void Emit(std::uint32_t number, double birth, const Mat4& world, std::vector<Particle>& particles) const;

    double startedAt_ = 0;
    double stoppedAfter_ = 0;
    std::uint32_t seed_ = 0;
    /// Where a trail's object has been, oldest first.
    std::vector<Footprint> footprints_;
};

}  // namespace lantern
