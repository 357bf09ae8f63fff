#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene.h"

namespace lantern {

/// A component that writes its callbacks into a journal, as "awake A", and has a field of each kind.
class Probe : public Component {
public:
    struct Link {
        Ref<GameObject> object;
        RECORD(Link, object)
    };
    MEMBER_ENUM(Mood, Calm, Angry = 5, Sad);

    int number = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    std::vector<Ref<Probe>> others;
    OrderedMap<std::string, Link> links;
    /// What to do while waking: "hide", "throw" or "destroy".
    std::string onAwake;
    FIELDS(Probe, Component, number, label, mood, other, others, links, onAwake)
    METHODS(Probe, Count)

    Event<> eventPing;
    int fixedSteps = 0;
    float frameTime = 0;

    void Count() { ++number; }

    /// The entries since the last call, joined with ", ".
    static std::string TakeJournal();

protected:
    void Awake() override;
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override;

private:
    void Note(std::string_view what) const;
};

/// A second class, for searches by base class and for the order of waking.
class EarlyProbe : public Probe {
public:
    FIELDS(EarlyProbe, Probe)
};

}  // namespace lantern
