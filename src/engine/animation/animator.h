#pragma once

#include "engine/animation/clip_player.h"

namespace lantern {

class StateBehaviour;
struct AnimatorState;

/// The states of an `Animator`; the first is the default. Copies share them.
struct AnimatorStates {
    std::shared_ptr<const std::vector<AnimatorState>> list;

    static AnimatorStates FromDocument(const Document& source);
};

/// A state machine over clips, for figures and for the interface; docs/models.md describes its states.
/// Hiding its object rebinds it. Disabling only the component pauses it.
///
///     Animator:
///       unscaledTime: true
///       states:
///         Open: {tracks: {"Frame:scale": {0: 0.9, 0.12: 1}, CanvasGroup.alpha: {0: 0, 0.12: 1}}}
///         Off: {trigger: Off, final: true, tracks: {CanvasGroup.alpha: {0: 1, 0.1: 0}}, events: {end: PopupClose}}
class Animator : public ClipPlayer {
public:
    AnimatorStates states;
    FIELDS(Animator, ClipPlayer, states)

    /// Enters the state with that trigger at once, unless the present state is final.
    /// Throws when no state has it.
    void SetTrigger(std::string_view trigger);
    bool HasTrigger(std::string_view trigger) const;

    /// Flags start false, and are looked at every frame.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

    /// Enters a state at once and without a fade. Throws when there is none of that name.
    void Play(std::string_view state);
    /// Clears the flags and goes back to the start of the default state.
    void Rebind();

    const std::string& StateName() const;

    void Validate() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    const std::vector<AnimatorState>& States() const;
    void Enter(const AnimatorState& state, float fadeSeconds);
    void Notify(void (StateBehaviour::*handler)(Animator&));

    /// None until it first runs, and again after its object was hidden.
    const AnimatorState* state_ = nullptr;
    std::vector<std::string> raisedFlags_;
    std::vector<Ref<StateBehaviour>> behaviours_;
};

}  // namespace lantern
