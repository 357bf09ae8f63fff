/*
 * Runs animators and clips on small scenes written in YAML and checks the states, fields and
 * counters that come of it. The animator tests share one figure, whose Puppet is the target of
 * tracks and events and also listens to the Attack state, while the animation tests build their
 * own objects. Time moves only through RunFrames and RunSeconds, so the expected values follow
 * from the lengths and keys in the YAML.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Something for clips to write to and call, which also watches states.
class Puppet : public StateBehaviour {
public:
    float level = 0;
    Color color;
    FIELDS(Puppet, StateBehaviour, level, color)

    void Ring() { ++rings; }
    // Switches off the very object that carries the animator, as a window does that closes itself
    // at the end of its state.
    void Hide() { Owner().SetActive(false); }
    METHODS(Puppet, Ring, Hide)

    void OnStateUpdate(Animator&) override { ++updates; }
    void OnStateExit(Animator&) override { ++exits; }

    // Counts rather than flags, so that an event sent twice or an update left out shows.
    int rings = 0;
    int updates = 0;
    int exits = 0;
};
REGISTER_COMPONENT(Puppet);

class AnimatorTest : public SceneTest {
protected:
    void SetUp() override {
        LoadScene(R"(
children:
  Figure:
    Puppet: {states: [Attack]}
    Animator:
      states:
        Idle: {when: {Running: Run}, tracks: {Puppet.level: 7}}
        Run: {unless: {Running: Idle}, loop: true, length: 0.5, events: {0.25: Ring}}
        Attack: {trigger: Attack, next: Idle, length: 1}
        Off: {trigger: Off, final: true, tracks: {Puppet.level: {0: 1, 0.5: 0}}, events: {end: Hide}}
)");
        animator = &At<Animator>("Figure");
        puppet = &At<Puppet>("Figure");
    }

    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

TEST_F(AnimatorTest, FollowsFlagsAndSendsALoopsEventOnceEachRound) {
    animator->SetBool("Running", true);
    // The loop lasts 0.5 s with its event at 0.25 s, so 1.4 s passes the event at 0.25, 0.75 and
    // 1.25: three rings.
    RunSeconds(1.4);
    EXPECT_EQ(animator->StateName(), "Run");
    EXPECT_EQ(puppet->rings, 3);

    animator->SetBool("Running", false);
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, PlaysATriggeredStateAtItsSpeedAndTellsItsBehaviours) {
    RunFrames(5);
    // At double speed the one second of Attack takes half a second, which ends between the 23rd
    // and the 27th frame after the trigger. At normal speed it would still be playing then.
    animator->speed = 2;
    animator->SetTrigger("Attack");
    RunFrames(23);
    EXPECT_EQ(animator->StateName(), "Attack");
    EXPECT_EQ(puppet->updates, 23);
    EXPECT_EQ(puppet->exits, 0);

    RunFrames(4);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(puppet->exits, 1);
}

TEST_F(AnimatorTest, ATriggerDoesNotLingerPastALaterPlay) {
    animator->SetTrigger("Attack");
    animator->Play("Idle");
    // The frame gives a trigger left over from before Play its chance to start Attack.
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_THROW(animator->SetTrigger("Dance"), Error);
    EXPECT_THROW(animator->Play("Dance"), Error);
}

TEST_F(AnimatorTest, AFinalStateIgnoresTriggersUntilRebound) {
    // The flag is set so that Rebind has something to clear: were it kept, the frame after
    // rebinding would lead from Idle to Run.
    animator->SetBool("Running", true);
    animator->SetTrigger("Off");
    animator->SetTrigger("Attack");
    EXPECT_EQ(animator->StateName(), "Off");

    animator->Rebind();
    RunFrames();
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ClosesInRealTimeWhileTheGameIsPausedAndReopensAfresh) {
    Time::SetScale(0);
    animator->SetTrigger("Off");
    RunSeconds(1);
    // With time standing still, Off stays at its first key, where level is 1, and its end event is
    // not sent.
    EXPECT_EQ(puppet->level, 1);

    animator->unscaledTime = true;
    // Off names no length, so its last key at 0.5 s ends it, and 0.6 s of real time is enough to
    // reach Hide.
    RunSeconds(0.6);
    EXPECT_FALSE(animator->Owner().ActiveSelf());

    animator->Owner().SetActive(true);
    // No frame runs between waking the object and these checks, so both the first state and the 7
    // that its track writes must be there at once.
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(puppet->level, 7);
}

using AnimationTest = SceneTest;

TEST_F(AnimationTest, WritesTheObjectsAndFieldsOfItsOwnCopyAndHoldsTheEnd) {
    Define("Pop", R"(
Puppet:
Animation:
  clips:
    Pop:
      ease: Linear
      tracks:
        Child:position: {0: 0, 1: [10, 0, 0]}
        Child:active: {0: true, 0.5: false}
        Puppet.level: {ease: In, 0: 0, 1: 100}
        Puppet.color: {0: "#000", 1: "#ff000000"}
      events: {end: Ring}
children: {Child: }
)");
    const auto copy = Instantiate(Resources::Load<Puppet>("Pop"));
    const auto child = copy->Owner().Find("Child");
    // A fifth of the way through the one second: x is 0.2 * 10 = 2, level eases in to 0.2 * 0.2 *
    // 100 = 4, red has risen to 0.2 and alpha has fallen from 1 to 0.8. A track of true and false
    // does not blend, so the child stays active until 0.5.
    RunSeconds(0.2);
    EXPECT_NEAR(child->LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(copy->level, 4, 1e-3);
    EXPECT_NEAR(copy->color.r, 0.2, 1e-3);
    EXPECT_NEAR(copy->color.a, 0.8, 1e-3);
    EXPECT_TRUE(child->ActiveSelf());
    // The clip must write to the copy and leave the template as it was defined.
    EXPECT_EQ(Resources::Load<Puppet>("Pop")->level, 0);

    RunSeconds(2);
    EXPECT_EQ(child->LocalPosition().x, 10);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(copy->rings, 1);
}

TEST_F(AnimationTest, CrossFadesJoints) {
    LoadScene(R"(
children:
  Figure:
    MeshRenderer: {model: {joint: Arm, sphere: 1}}
    Animation: {clips: {Low: {joints: {Arm:position: [0, 2, 0]}}, High: {joints: {Arm:position: [0, 6, 0]}}}}
)");
    const auto height = [&] {
        // Arm is the second of the two joints, so its pose is at index 1.
        std::array<JointPose, 2> poses;
        At<Animation>("Figure").Pose(At<MeshRenderer>("Figure").model.Joints(), poses);
        return poses[1].position.y;
    };
    At<Animation>("Figure").CrossFade("High", 0.4F);
    // A quarter of the fade has passed, 0.1 s of 0.4 s, so the height is 2 + 0.25 * (6 - 2) = 3.
    RunSeconds(0.1);
    EXPECT_NEAR(height(), 3, 1e-3);
    RunSeconds(0.4);
    EXPECT_EQ(height(), 6);
}

TEST_F(AnimationTest, MistakesAreFoundWhenATemplateLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {"{next: Nowhere}", "no state \"Nowhere\""},
        {"{clip: girl/Nothing}", "no \"girl/Nothing\""},
        {"{tracks: {Ghost:scale: 1}}", "\"Ghost\", which is not there"},
        {"{tracks: {Puppet.states: 1}}", "no number, vector or colour Puppet.states"},
        {"{tracks: {scale: {1: 0, 0.5: 1}}}", "rising order"},
        {"{joints: {Tail:scale: 1}}", "joint \"Tail\""},
        {"{events: {end: Explode}}", "method Explode"},
        {"{loop: true}", "needs a length"},
    };
    for (const auto& [state, complaint] : cases) {
        // The state is written on the template's second line, which is the line that each
        // complaint has to name.
        Define("Broken", fmt::format("Puppet:\nAnimator: {{states: {{Only: {}}}}}", state));
        EXPECT_THAT([] { Resources::Load("Broken"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Broken.yaml:2"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace lantern
