/*
 * Counts and places live particles after set stretches of time, to pin down the emission schedule,
 * what restarts or stops it, and how a trail is laid.
 */
#include "engine/render/particle_system.h"

#include "support/scene_test.h"

namespace lantern {
namespace {

class ParticleSystemTest : public SceneTest {
protected:
    std::vector<Particle> Alive() const {
        std::vector<Particle> particles;
        At<ParticleSystem>("Sparks").Collect(particles);
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmitsOnScheduleAndStartsOverWhenShownAgain) {
    LoadScene("children: {Sparks: {ParticleSystem: {delay: 0.5, burst: 20, rate: 10, duration: 2}}}");
    EXPECT_EQ(Alive().size(), 0);
    RunSeconds(0.96);
    // The burst's 20 and 5 more from 0.46 s at 10 a second.
    EXPECT_EQ(Alive().size(), 25);
    RunSeconds(1);
    EXPECT_EQ(Alive().size(), 10);
    RunSeconds(1.6);
    // Emission ended at 0.5 + 2 = 2.5 s, and the last particles have died since.
    EXPECT_EQ(Alive().size(), 0);

    scene.Find("Sparks")->SetActive(false);
    scene.Find("Sparks")->SetActive(true);
    RunSeconds(0.96);
    At<ParticleSystem>("Sparks").Stop();
    RunSeconds(0.3);
    // Stop ends emission but leaves living particles alone; three more would have come otherwise.
    EXPECT_EQ(Alive().size(), 25);
}

TEST_F(ParticleSystemTest, ATrailStaysWhereItWasLaid) {
    LoadScene("children: {Sparks: {ParticleSystem: {rate: 10, trail: true, lifetime: 0.5}}}");
    for (int frame = 1; frame <= 52; ++frame) {
        scene.Find("Sparks")->SetPosition(kRight * static_cast<float>(frame));
        RunFrames();
    }
    // Frames last 0.02 s, so x = 30 was laid at 0.6 s, the oldest still within its 0.5 s at 1.04
    // s.
    EXPECT_NEAR(Alive().at(0).position.x, 30, 0.01);
    At<ParticleSystem>("Sparks").trail = false;
    // Without the trail the same particles are placed by where the object is now.
    EXPECT_NEAR(Alive().at(0).position.x, 52, 0.01);
}

}  // namespace
}  // namespace lantern
