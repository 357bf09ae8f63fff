/*
 * Checks the order and lifetime rules of events, hooks and promises, mostly by letting listeners
 * append to a shared string whose final text shows who ran and when. Listeners derived from
 * `Tracked` can be destroyed while still registered, and are then skipped.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/promise.h"

namespace lantern {
namespace {

// Holds a reference to the log, so the string must outlive it.
struct Listener : Tracked {
    Listener(std::string& sharedLog, char ownName) : log(sharedLog), name(ownName) {}
    void Hear(int) { log += name; }
    void Whisper() { log += '.'; }

    std::string& log;
    char name;
};

TEST(Event, RunsInOrderAllowsDuplicatesAndRemovesByObjectAndMethod) {
    std::string log;
    Listener a(log, 'a');
    Listener b(log, 'b');
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Whisper);
    event.Raise(0);
    // Removes one registration, the later of the two: the next raise logs "ab.", not "ba." or
    // "b.".
    event.Remove(&a, &Listener::Hear);
    event.Raise(0);
    event.RemoveAll(&a);
    event.Raise(0);
    EXPECT_EQ(log, "aba.ab.b");
}

TEST(Event, WalksASnapshotButSkipsAListenerDestroyedMeanwhile) {
    std::string log;
    Listener removed(log, 'r');
    Listener added(log, 'n');
    auto destroyed = std::make_unique<Listener>(log, 'd');
    Event<int> event;
    event.Add([&](int depth) {
        // Ends the nested raise below, which would otherwise call this listener without end.
        if (depth > 0) return;
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
        // The nested raise sees the changed list and logs 'n'. The outer one then goes on with its
        // own snapshot and logs 'r', although that listener has been removed.
        event.Raise(1);
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), &Listener::Hear);
    event.Raise(0);
    EXPECT_EQ(log, "nr");
    // This listener and the added one; the destroyed one no longer counts.
    EXPECT_EQ(event.Count(), 2U);
}

TEST(Hook, GivesEveryListenerTheSameInputAndReturnsTheLastAnswer) {
    Hook<int(int)> hook;
    EXPECT_EQ(hook.Ask(-1, 10), -1);
    hook.Add([](int value) { return value + 1; });
    hook.Add([](int value) { return value * 2; });
    // 10 * 2, not 11 * 2: answers are not chained.
    EXPECT_EQ(hook.Ask(-1, 10), 20);
}

/// A first base of its own, so that a scorer and the `Tracked` in it stand at different addresses.
struct Named {
    virtual ~Named() = default;
    std::string name = "scorer";
};

struct Scorer : Named, Tracked {
    explicit Scorer(int scorerBonus) : bonus(scorerBonus) {}
    int Score(int value) const { return value + bonus; }
    int Guess() const { return bonus; }
    int bonus;
};

TEST(Hook, AsksAMethodOfItsOwnerWithTheInputOrWithout) {
    const Scorer scorer(5);
    Hook<int(int)> hook;
    hook.Add(&scorer, &Scorer::Score);
    EXPECT_EQ(hook.Ask(-1, 10), 15);
    hook.Add(&scorer, &Scorer::Guess);
    // Both methods are asked, and the later one's bare 5 wins over 15.
    EXPECT_EQ(hook.Ask(-1, 10), 5);
}

TEST(Promise, RunsHandlersAtOnceAndPassesAThrowToTheCatchHandler) {
    ContainedErrors errors;
    std::string log;
    auto gone = std::make_unique<Listener>(log, 'g');
    Promise<int> promise;
    promise.Then(gone.get(), &Listener::Hear);
    promise.Then([](int value) { throw Error("bad {}", value); }).Catch([&](const std::exception& e) {
        log += e.what();
    });
    // Destroyed before the promise resolves, so no 'g' reaches the log.
    gone.reset();
    promise.Resolve(4);
    // Already resolved, so the handler runs at once, and its catch handler stays silent because
    // nothing is thrown.
    promise.Then([&](int) { log += ", late"; }).Catch([&](const std::exception&) { log += ", never"; });
    EXPECT_EQ(log, "bad 4, late");
    // The throw is recorded even though a catch handler received it.
    EXPECT_EQ(errors.Take().size(), 1U);
    EXPECT_THROW(promise.Resolve(5), Error);
}

}  // namespace
}  // namespace lantern
