/*
 * Runs a state machine in which each state plays one clip. Loading resolves the names of states to
 * indices. At run time triggers, flags, the end of a clip and direct calls all lead to `Enter`,
 * which tells the behaviours of the old state, moves `state_` and starts the new clip. `state_`
 * points into the shared list, so the list has to outlive it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/document.h"

namespace lantern {

struct AnimatorState {
    /// Leads to a state while a flag has this value.
    struct Exit {
        std::string flag;
        bool value;
        // An index into the list of states, because that list is still being built when exits are
        // read.
        std::size_t state;
    };

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::string trigger;
    std::vector<Exit> exits;
    // Followed when `Advance` returns true.
    std::optional<std::size_t> next;
    // Seconds of fading into this state; the state being left has no say in it.
    float fade = 0.08F;
    bool final = false;
};

namespace {

// Passed to `AnimationClip::Read` so that it accepts these keys when a state and its clip share
// one map.
bool IsStateKey(std::string_view key) {
    return key == "trigger" || key == "when" || key == "unless" || key == "next" || key == "fade" || key == "final";
}

AnimatorState ReadState(const Document& source, const Document& machine) {
    const auto indexOf = [&](const Document& name) -> std::size_t {
        const Document* state = machine.Find(name.AsString());
        if (!state) name.Fail(fmt::format("there is no state \"{}\"", name.text));
        // The offset among the children serves as the index, so `FromDocument` must add one state
        // for each member, in order. With states Open and Off, `next: Off` gives 1.
        return state - machine.children.data();
    };
    AnimatorState state{source.key};
    const Document* named = source.Find("clip");
    state.clip = named ? AnimationClip::Read(*named) : AnimationClip::Read(source, IsStateKey);
    for (const Document& member : source.Members()) {
        if (member.key == "trigger") {
            state.trigger = member.AsString();
        } else if (member.key == "when" || member.key == "unless") {
            // `when` and `unless` fill one list in written order, and that order decides which
            // exit wins.
            for (const Document& exit : member.Members()) {
                state.exits.push_back({exit.key, member.key == "when", indexOf(exit)});
            }
        } else if (member.key == "next") {
            state.next = indexOf(member);
        } else if (member.key == "fade") {
            state.fade = member.AsFloat();
        } else if (member.key == "final") {
            state.final = member.AsBool();
        } else if (named && &member != named) {
            member.Fail(fmt::format("a state that names its clip has no \"{}\"", member.key));
        }
    }
    return state;
}

}  // namespace

REGISTER_COMPONENT(Animator);

AnimatorStates AnimatorStates::FromDocument(const Document& source) {
    std::vector<AnimatorState> list;
    for (const Document& state : source.Members()) list.push_back(ReadState(state, source));
    return {std::make_shared<const std::vector<AnimatorState>>(std::move(list))};
}

// Throws rather than return an empty list, so callers may take `front()` unchecked.
const std::vector<AnimatorState>& Animator::States() const {
    if (!states.list || states.list->empty()) throw Error("an animator needs a state");
    return *states.list;
}

void Animator::Validate() const {
    for (const AnimatorState& state : States()) CheckClip(*state.clip);
    for (const auto& behaviour : Owner().GetComponents<StateBehaviour>()) {
        for (const std::string& name : behaviour->states) {
            if (std::ranges::count(States(), name, &AnimatorState::name) == 0) {
                throw Error("{} belongs to the state \"{}\", which is not there", behaviour->Class().Name(), name);
            }
        }
    }
}

void Animator::Awake() {
    // Gathered once, so a behaviour added after this is not notified.
    behaviours_ = Owner().GetComponents<StateBehaviour>();
}

void Animator::OnEnable() {
    // A state that outlived a pause is kept, so the clip is not started again.
    if (!state_) Enter(States().front(), 0);
}

void Animator::OnDisable() {
    // Still active in the hierarchy means that only the component was disabled, so state and flags
    // stay for when it resumes.
    if (Owner().ActiveInHierarchy()) return;
    // Must come before `state_` is cleared, since `Notify` picks behaviours by the current state.
    Notify(&StateBehaviour::OnStateExit);
    state_ = nullptr;
    raisedFlags_.clear();
}

void Animator::Update() {
    if (!state_) return;
    // The first exit whose flag matches wins, and at most one is taken in a frame. The clip of the
    // state it enters is advanced in this same frame.
    for (const auto& exit : state_->exits) {
        if (GetBool(exit.flag) != exit.value) continue;
        Enter(States()[exit.state], States()[exit.state].fade);
        break;
    }
    // `Advance` stands first so that it runs every frame, with or without a `next`. `state_` is
    // tested again after it because `OnDisable` may have cleared it meanwhile.
    if (Advance() && state_ && state_->next) Enter(States()[*state_->next], States()[*state_->next].fade);
    Notify(&StateBehaviour::OnStateUpdate);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger)) throw Error("the animator of {} has no trigger \"{}\"", Owner().Path(), trigger);
    // If several states share a trigger, the first is entered. An unknown trigger throws even in a
    // final state, where a known one is ignored.
    const AnimatorState& state = *std::ranges::find(States(), trigger, &AnimatorState::trigger);
    // `final` holds back triggers only; exits, `next`, `Play` and `Rebind` still leave the state.
    if (!state_ || !state_->final) Enter(state, state.fade);
}

bool Animator::HasTrigger(std::string_view trigger) const {
    // An empty trigger marks a state that has none, so it must not match.
    return !trigger.empty() && std::ranges::count(States(), trigger, &AnimatorState::trigger) > 0;
}

void Animator::SetBool(std::string_view flag, bool value) {
    // Erasing first keeps a flag in the list at most once, however often it is raised.
    std::erase(raisedFlags_, flag);
    if (value) raisedFlags_.emplace_back(flag);
}

bool Animator::GetBool(std::string_view flag) const {
    return std::ranges::find(raisedFlags_, flag) != raisedFlags_.end();
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(States(), state, &AnimatorState::name);
    if (found == States().end()) throw Error("the animator of {} has no state \"{}\"", Owner().Path(), state);
    Enter(*found, 0);
}

void Animator::Rebind() {
    raisedFlags_.clear();
    Enter(States().front(), 0);
}

const std::string& Animator::StateName() const {
    // Before the first state is entered, and after hiding, this is the name of the default state.
    return (state_ ? *state_ : States().front()).name;
}

void Animator::Enter(const AnimatorState& state, float fadeSeconds) {
    // A hidden object starts afresh when it is shown, whatever it was asked meanwhile.
    if (!Owner().ActiveInHierarchy()) return;
    // The old state is told while `state_` still points to it. Entering the current state again
    // also sends this and restarts its clip.
    Notify(&StateBehaviour::OnStateExit);
    state_ = &state;
    StartClip(*state.clip, fadeSeconds);
}

void Animator::Notify(void (StateBehaviour::*handler)(Animator&)) {
    for (const auto& behaviour : behaviours_) {
        // `state_` is read afresh for each behaviour, because a handler may change or clear it.
        if (state_ && behaviour && std::ranges::count(behaviour->states, state_->name) > 0)
            ((*behaviour).*handler)(*this);
    }
}

}  // namespace lantern
