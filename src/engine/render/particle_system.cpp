/*
 * Computes particles afresh from the time whenever they are collected, and keeps none between
 * calls. Play sets the clock and the seed, Collect works out which numbers can still be alive, and
 * Emit derives each one's state from its number and age. With a trail, LateUpdate also records
 * where the owner has been, so that particles start from where it was at their birth.
 */
#include "engine/render/particle_system.h"

#include "engine/core/error.h"
#include "engine/render/dice.h"
#include "engine/render/gradient.h"
#include "engine/scene/game_time.h"
#include "engine/scene/running.h"

namespace lantern {
namespace {

constexpr float kFootprintInterval = 0.04F;
constexpr float kMostParticles = 2000;

struct ParticleSeeds {
    std::uint32_t next = 0;
};

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
    Running<ParticleSystem>().push_back(this);
    Play();
}

void ParticleSystem::OnDisable() {
    StopRunning(this);
}

void ParticleSystem::Validate() const {
    if (colors.empty()) throw Error("it needs a colour");
    if (lifetime.x <= 0 || lifetime.y < lifetime.x) throw Error("a lifetime is above 0, the shorter one first");
    // The worst case is the whole burst plus a stream of the longest lives: 100 + 50 * 2 makes
    // 200.
    if (burst < 0 || rate < 0 || static_cast<float>(burst) + rate * lifetime.y > kMostParticles) {
        throw Error("it may have from 0 to {} particles at a time", kMostParticles);
    }
}

void ParticleSystem::Play() {
    // A delay makes Elapsed negative until it is over. Prewarming starts the clock one longest
    // lifetime early, so the stream is already full.
    startedAt_ = Time::Now() + delay - (prewarm ? lifetime.y : 0);
    stoppedAfter_ = duration;
    // Emit adds particle numbers to the seed, so seeds only 1 apart would repeat nearly all throws
    // of the previous play.
    seed_ = Scene::Current().Local<ParticleSeeds>().next += 0x9e3779b9U;
    footprints_.clear();
}

void ParticleSystem::Stop() {
    // Ends births only, and living particles last out their time. Stopping again later doesn't
    // extend it, and stopping during the delay leaves a negative time, at which Collect gives
    // nothing.
    stoppedAfter_ = std::min(stoppedAfter_, Elapsed());
}

double ParticleSystem::Elapsed() const {
    return Time::Now() - startedAt_;
}

void ParticleSystem::LateUpdate() {
    if (!trail) return;
    const auto now = static_cast<float>(Elapsed());
    if (!footprints_.empty() && now < footprints_.back().time + kFootprintInterval) return;
    // The first goes only once the second is too old as well, so the oldest births still have a
    // footprint before them.
    if (footprints_.size() > 1 && footprints_[1].time < now - lifetime.y) footprints_.erase(footprints_.begin());
    footprints_.push_back({now, Owner().Position()});
}

Vec3 ParticleSystem::PositionAt(float time) const {
    const auto next = std::ranges::upper_bound(footprints_, time, {}, &Footprint::time);
    const Footprint after =
        next == footprints_.end() ? Footprint{static_cast<float>(Elapsed()), Owner().Position()} : *next;
    // Times before the first footprint get its position, and the second test keeps the division
    // below from being by zero.
    if (next == footprints_.begin() || after.time <= time) return after.position;
    const Footprint& before = *std::prev(next);
    return Lerp(before.position, after.position, (time - before.time) / (after.time - before.time));
}

void ParticleSystem::Collect(std::vector<Particle>& particles) const {
    const double now = Elapsed();
    if (!IsRunning() || now < 0 || stoppedAfter_ < 0) return;
    const Mat4 world = Owner().WorldMatrix();
    for (int number = 0; now < lifetime.y && number < burst; ++number) Emit(number, 0, world, particles);
    if (rate <= 0) return;
    // Stream particle n is born at n / rate. At 5 seconds, with rate 10 and longest life 2,
    // numbers 30 to 49 are tried.
    const auto oldest = SaturateTo<std::int64_t>(std::ceil(std::max(now - lifetime.y, 0.0) * rate));
    const auto end = SaturateTo<std::int64_t>(std::ceil(std::min(now, stoppedAfter_) * rate));
    for (std::int64_t number = oldest; number < end; ++number) {
        Emit(static_cast<std::uint32_t>(burst + number), static_cast<double>(number) / rate, world, particles);
    }
}

void ParticleSystem::Emit(std::uint32_t number, double birth, const Mat4& world,
                          std::vector<Particle>& particles) const {
    // The same number gives the same throws at each call, which is what makes a particle continue.
    // A throw added or moved changes all those after it.
    Dice dice(seed_ + number);
    const auto age = static_cast<float>(Elapsed() - birth);
    const float share = age / dice.Between(lifetime);
    if (share >= 1) return;

    Vec3 origin = dice.Direction() * area;
    // The cube root spreads points evenly through the volume: a share of 0.125 gives half the
    // radius, which holds an eighth of it.
    origin = Vec3(world * glm::vec4(origin * std::cbrt(dice.Share()), 1));
    if (trail) origin += PositionAt(static_cast<float>(birth)) - Vec3(world[3]);
    Vec3 launch = Vec3(world * glm::vec4(LookRotation(direction) * dice.Direction(spread), 0));
    launch *= dice.Between(speed);

    const float scale = Length(Vec3(world[0]));
    const float slowed = std::exp(-drag * age);
    // The distance covered while speed decays by exp(-drag * age): drag 2 at age 1 gives about
    // 0.43. Without drag this would be 0 / 0, so the age is used.
    const float travel = drag > 0 ? (1 - slowed) / drag : age;
    const Vec3 fall = -kUp * gravity * scale * age;
    const float width = dice.Between(size) * Lerp(1.0F, endSize, share) * scale;
    particles.push_back({origin + launch * travel + fall * age / 2.0F, launch * slowed + fall, width,
                         dice.Signed() * spin * (age + 1), GradientAt(colors, share)});
}

}  // namespace lantern
