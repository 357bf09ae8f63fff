/*
 * Runs small scenes written in YAML through their life: waking, stepping, destruction,
 * reparenting, cloning and routines. The Probe components write their callbacks to a shared
 * journal and count steps and calls. TakeJournal hands over what was written and empties the
 * journal, so each check sees only what happened since the last one, and a test that skips earlier
 * events must take them first. Time moves only through RunFrames and RunSeconds, which makes the
 * step counts exact.
 */
#include "support/scene_test.h"

#include "engine/scene/game_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/running.h"
#include "support/probe.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Activation = SceneTest;

TEST_F(Activation, WakesInHierarchyOrderAndStartsOnlyAfterwards) {
    LoadScene(R"(
wakeFirst: [EarlyProbe]
children:
  A: {Probe: , children: {B: {Probe: {enabled: false}}, Hidden: {active: false, Probe: }}}
  C: {Probe: }
  D: {EarlyProbe: }
)");
    // D comes first because of wakeFirst. B wakes although its component is disabled, but gets no
    // enable, and later no start; Hidden does not wake at all under an inactive object.
    EXPECT_EQ(Probe::TakeJournal(), "awake D, enable D, awake A, enable A, awake B, awake C, enable C");
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "start D, start A, start C");

    scene.Find("A")->SetActive(false);
    scene.Find("A/Hidden")->SetActive(true);
    // Hidden is now active itself, yet stays asleep while its parent is hidden. B was not enabled,
    // so it has nothing to disable.
    EXPECT_EQ(Probe::TakeJournal(), "disable A");
    scene.Find("A")->SetActive(true);
    RunFrames();
    // A woke and started before, so it is only enabled again, while Hidden goes through all three
    // for the first time.
    EXPECT_EQ(Probe::TakeJournal(), "enable A, awake Hidden, enable Hidden, start Hidden");
}

TEST_F(Activation, SurvivesObjectsThatHideDestroyOrFailWhileWaking) {
    ContainedErrors errors;
    LoadScene(R"(
children:
  Shy: {Probe: {onAwake: hide}, children: {Inner: {Probe: }}}
  Gone: {Probe: {onAwake: destroy}, children: {Lost: {Probe: }}}
  Faulty: {Probe: {onAwake: throw}}
)");
    // An object that hides or destroys itself while waking is not enabled, and its children are
    // not woken. A throw is contained instead: Faulty is still enabled.
    EXPECT_EQ(Probe::TakeJournal(), "awake Shy, awake Gone, destroy Gone, awake Faulty, enable Faulty");
    EXPECT_THAT(errors.Take(), ElementsAre("Probe on Faulty: thrown on purpose"));
    scene.Find("Shy")->SetActive(true);
    // Shy does not wake twice; Inner, passed over before, wakes now.
    EXPECT_EQ(Probe::TakeJournal(), "enable Shy, awake Inner, enable Inner");
}

TEST_F(Activation, HiddenObjectsGetNoStepsButStillHearEventsAndCalls) {
    LoadScene("children: {A: {Probe: }, B: {Probe: }}");
    Probe& hidden = At<Probe>("A");
    Probe& shown = At<Probe>("B");
    shown.eventPing.Add(&hidden, &Probe::Count);
    RunFrames(2);
    hidden.Owner().SetActive(false);
    RunFrames(3);
    shown.eventPing.Raise();
    EXPECT_TRUE(hidden.Owner().Send("Count"));
    EXPECT_EQ(hidden.fixedSteps, 2);
    EXPECT_EQ(shown.fixedSteps, 5);
    // One call came through the event and one through Send, both while the object was hidden.
    EXPECT_EQ(hidden.number, 2);
}

TEST_F(Activation, ComponentsThatStopOneAfterAnotherLeaveTheRestRunning) {
    LoadScene("children: {A: {Probe: }, B: {Probe: }, C: {Probe: }}");
    RunFrames();
    At<Probe>("A").Owner().SetActive(false);
    // The frame closes the gap that A left, so that B and C stand one place further up.
    RunFrames();
    At<Probe>("C").Owner().SetActive(false);
    RunFrames(2);
    // A had one frame, B 1 + 1 + 2 = 4 and C 1 + 1 = 2. Had C been removed by its old place, it
    // would have gone on stepping or B would have stopped.
    EXPECT_EQ(At<Probe>("A").fixedSteps, 1);
    EXPECT_EQ(At<Probe>("B").fixedSteps, 4);
    EXPECT_EQ(At<Probe>("C").fixedSteps, 2);
}

TEST_F(Activation, WhatStopsRunningLeavesTheOthersInTheirOrder) {
    // The order of a running list is the order of drawing.
    struct Case {
        std::vector<std::string> leaving;
        std::string left;
    };
    // Moving the last entry into the gap would turn the first case into A D C. The last case stops
    // D twice, and the second time must change nothing.
    const std::vector<Case> cases{
        {{"B"}, "A C D"}, {{"A"}, "B C D"}, {{"D"}, "A B C"}, {{"A", "C"}, "B D"}, {{"D", "D"}, "A B C"}};
    LoadScene("children: {A: {Probe: }, B: {Probe: }, C: {Probe: }, D: {Probe: }}");
    for (const Case& each : cases) {
        auto& running = Running<Probe>();
        // Each case fills the list afresh, since the one before took entries out of it.
        running.clear();
        for (const char* name : {"A", "B", "C", "D"}) running.push_back(&At<Probe>(name));
        for (const std::string& name : each.leaving) StopRunning(&At<Probe>(name));
        std::string left;
        for (const Probe* probe : running) left += (left.empty() ? "" : " ") + probe->Owner().name;
        EXPECT_EQ(left, each.left) << each.leaving.front();
    }
}

using Lifetime = SceneTest;

TEST_F(Lifetime, DestroyWaitsForTheEndOfTheFrameAndDisablesFirst) {
    LoadScene("children: {A: {Probe: , children: {B: {Probe: }, Asleep: {active: false, Probe: }}}}");
    RunFrames();
    Probe::TakeJournal();
    const Ref<Probe> child = &At<Probe>("A/B");
    // A second reference of its own, which must still equal the first once both read as none.
    const Ref<Probe> sameChild = child;  // NOLINT(performance-unnecessary-copy-initialization)

    Destroy(scene.Find("A"));
    // The child already goes with its parent; asking for it again must not destroy it twice.
    Destroy(child);
    EXPECT_TRUE(child);
    RunFrames();
    // Everything is disabled before anything is destroyed. Asleep never woke, so it hears of
    // neither.
    EXPECT_EQ(Probe::TakeJournal(), "disable A, disable B, destroy A, destroy B");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Count(), Error);
    EXPECT_EQ(child, sameChild);
    // A dead reference equals other references to the same component, but not one made later.
    EXPECT_NE(child, GameObject::Create("New")->AddComponent<Probe>());
    EXPECT_EQ(scene.ObjectCount(), 1U);
}

TEST_F(Lifetime, AComponentCanGoWithoutItsObject) {
    LoadScene("children: {A: {Probe: {number: 1}, EarlyProbe: {number: 2}}}");
    DestroyImmediate(&At<Probe>("A"));
    RunFrames();
    // The lookup by Probe now finds the EarlyProbe, so a search for a type also finds types
    // derived from it.
    EXPECT_EQ(At<Probe>("A").number, 2);
}

using Hierarchy = SceneTest;

TEST_F(Hierarchy, SearchesFollowSiblingOrderAndCanIncludeHiddenObjects) {
    LoadScene(
        "children: {A: {Probe: {number: 1}}, B: {active: false, Probe: {number: 2}}, C: {EarlyProbe: {number: 3}}}");
    const auto numbers = [&](Hidden hidden) {
        std::vector<int> found;
        for (const auto& probe : scene.FindComponents<Probe>(hidden)) found.push_back(probe->number);
        return found;
    };
    scene.Find("C")->SetSiblingIndex(0);
    EXPECT_THAT(numbers(Hidden::Skip), ElementsAre(3, 1));
    // Moving C to the front changes the search order to C, A, B; B is hidden and appears only when
    // asked for.
    EXPECT_THAT(numbers(Hidden::Include), ElementsAre(3, 1, 2));
    EXPECT_THROW(scene.Find("A")->Child(0), Error);
}

TEST_F(Hierarchy, AChildKnowsItsPlaceAndLeavesOnlyItFromWhereverItStands) {
    LoadScene("children: {P: {children: {A: , B: , C: , D: , E: }}, Q: }");
    const auto parent = scene.Find("P");
    const auto other = scene.Find("Q");
    // In turn from the middle, the end and the front of what is left.
    const struct {
        const char* leaving;
        int place;
        const char* left;
    } cases[] = {{"C", 2, "ABDE"}, {"E", 3, "ABD"}, {"A", 0, "BD"}};
    for (const auto& [leaving, place, left] : cases) {
        SCOPED_TRACE(leaving);
        const auto child = parent->Find(leaving);
        // Places are those among the children still there: E began at 4 and stands at 3 once C has
        // left.
        EXPECT_EQ(child->SiblingIndex(), place);
        child->SetParent(other);
        std::string names;
        for (int index = 0; index < parent->ChildCount(); ++index) names += parent->Child(index)->name;
        EXPECT_EQ(names, left);
        EXPECT_EQ(child->SiblingIndex(), other->ChildCount() - 1);
    }
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    LoadScene("children: {Turned: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}, A: {position: [5, 0, 0]}}");
    const auto turned = scene.Find("Turned");
    const auto object = scene.Find("A");
    EXPECT_LT(Distance(turned->Forward(), kRight), 1e-5);

    object->SetParent(turned);
    EXPECT_LT(Distance(object->Position(), {5, 0, 0}), 1e-5);
    // Turned faces along world x, so the 4 units from x = 1 to x = 5 lie along its own z, and its
    // scale of 2 halves them to 2.
    EXPECT_LT(Distance(object->LocalPosition(), {0, 0, 2}), 1e-5);
    EXPECT_LT(Distance(ToEuler(object->LocalRotation()), {0, 270, 0}), 1e-3);
    EXPECT_EQ(object->WorldScale(), Vec3(1));
    // An object cannot be put under its own descendant, which would close a loop.
    EXPECT_THROW(turned->SetParent(object), Error);

    object->SetParent(nullptr, Keep::Local);
    // With Keep::Local the local numbers stay, and without a parent they are the world position.
    EXPECT_LT(Distance(object->Position(), {0, 0, 2}), 1e-5);
}

using Cloning = SceneTest;

TEST_F(Cloning, CopiesCurrentValuesRemapsInnerReferencesAndDropsListeners) {
    LoadScene(R"(
children:
  Outside: {Probe: }
  Row:
    Probe: {other: /Outside, others: [Cell, /Outside], links: {cell: {object: Cell}}}
    children: {Cell: {Probe: {other: .., enabled: false}}}
)");
    const Ref<Probe> row = &At<Probe>("Row");
    const Ref<Probe> outside = &At<Probe>("Outside");
    row->number = 7;
    row->eventPing.Add(outside.Get(), &Probe::Count);
    Probe::TakeJournal();

    const Ref<Probe> copy = Instantiate(row, {.parent = scene.Find("Outside"), .position = Vec3(1, 2, 3)});
    // The copy is awake before Instantiate returns. Only its root gets the suffix, and Cell stays
    // disabled as in the original.
    EXPECT_EQ(Probe::TakeJournal(), "awake Row(Clone), enable Row(Clone), awake Cell");
    const Ref<Probe> cell = &At<Probe>("Outside/Row(Clone)/Cell");
    EXPECT_EQ(copy->number, 7);
    // References that lead out of the copied tree still point to the same object, while those
    // within it point to the copy's own parts, even inside lists and maps. The original keeps its
    // own.
    EXPECT_EQ(copy->other, outside);
    EXPECT_THAT(copy->others, ElementsAre(cell, outside));
    EXPECT_EQ(copy->links.At("cell").object, &cell->Owner());
    EXPECT_EQ(row->links.At("cell").object, scene.Find("Row/Cell"));
    EXPECT_EQ(cell->other, copy);
    EXPECT_EQ(copy->Owner().Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(copy->eventPing.Empty());
}

class Routines : public SceneTest {
protected:
    Routines() { LoadScene("children: {A: {Probe: }}"); }

    Routine Tick(Wait wait, int& ticks) {
        // Counts finished waits, the first of which begins when the routine starts. The counter is
        // held by reference and must outlive the routine.
        for (;; ++ticks) co_await wait;
    }
    Routine Fail() {
        // Waiting first makes the error arise a frame later, when the caller is already suspended,
        // and not inside StartRoutine.
        co_await Wait::NextFrame();
        throw Error("inner failure");
    }
    Routine CallFail(int& progress) {
        progress = 1;
        co_await Fail();
        progress = 2;
    }

    int ticks = 0;
};

TEST_F(Routines, TimeScaleGovernsStepsFrameTimeAndTimedWaitsButNotRealWaits) {
    Probe& probe = At<Probe>("A");
    int realTicks = 0;
    probe.StartRoutine(Tick(Wait::Seconds(0.6), ticks));
    probe.StartRoutine(Tick(Wait::RealSeconds(0.5), realTicks));
    Time::SetScale(3);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // One real second at scale 3 is 3 s of game time at 50 steps a second; the second at scale 0
    // adds none.
    EXPECT_EQ(probe.fixedSteps, 150);
    EXPECT_NEAR(probe.frameTime, 3, 1e-3);
    // Game time gives 3 / 0.6 = 5 waits; real time runs on through the pause and gives 2 / 0.5 =
    // 4.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(realTicks, 4);

    Time::SetScale(1000);
    // The scale is capped at 100.
    EXPECT_EQ(Time::Scale(), 100);
}

TEST_F(Routines, EndWhenTheObjectIsHiddenButNotWhenTheComponentIsDisabled) {
    Probe& probe = At<Probe>("A");
    const RoutineHandle handle = probe.StartRoutine(Tick(Wait::NextFrame(), ticks));
    probe.SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(handle);
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(handle);
    // Both ticks came while the component was disabled. Hiding the object ended the routine for
    // good, so showing it again adds none.
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, RunAtOnceAndContainAnErrorFromANestedOne) {
    ContainedErrors errors;
    int progress = 0;
    At<Probe>("A").StartRoutine(CallFail(progress));
    EXPECT_EQ(progress, 1);
    RunFrames(2);
    // The nested error ends the caller too, so the line after its co_await is never reached.
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("inner failure")));
}

}  // namespace
}  // namespace lantern
