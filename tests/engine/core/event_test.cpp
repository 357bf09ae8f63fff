#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/promise.h"

namespace lantern {
namespace {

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
        if (depth > 0) return;
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        destroyed.reset();
        event.Raise(1);
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(destroyed.get(), &Listener::Hear);
    event.Raise(0);
    EXPECT_EQ(log, "nr");
    EXPECT_EQ(event.Count(), 2U);
}

TEST(Hook, GivesEveryListenerTheSameInputAndReturnsTheLastAnswer) {
    Hook<int(int)> hook;
    EXPECT_EQ(hook.Ask(-1, 10), -1);
    hook.Add([](int value) { return value + 1; });
    hook.Add([](int value) { return value * 2; });
    EXPECT_EQ(hook.Ask(-1, 10), 20);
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
    gone.reset();
    promise.Resolve(4);
    promise.Then([&](int) { log += ", late"; }).Catch([&](const std::exception&) { log += ", never"; });
    EXPECT_EQ(log, "bad 4, late");
    EXPECT_EQ(errors.Take().size(), 1U);
    EXPECT_THROW(promise.Resolve(5), Error);
}

}  // namespace
}  // namespace lantern
