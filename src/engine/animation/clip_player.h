#pragma once

#include <span>

#include "engine/scene/component.h"

namespace lantern {

struct AnimationClip;
struct Joint;

/// How a joint differs from its rest.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

/// What `Animator` and `Animation` share: one clip playing, perhaps fading in over the one before.
/// Objects and fields are written every frame and keep their last values; joints are only worked out when
/// they are drawn. A clip's events go to the components of the player's own object.
class ClipPlayer : public Component {
public:
    float speed = 1;
    /// Plays in real time, as the interface does.
    bool unscaledTime = false;
    FIELDS(ClipPlayer, Component, speed, unscaledTime)

    /// The present pose of each of `joints`.
    void Pose(std::span<const Joint> joints, std::span<JointPose> poses) const;

protected:
    /// The clip must outlive its playing.
    void StartClip(const AnimationClip& clip, float fadeSeconds);
    /// Moves on by this frame's time. True when a clip that does not loop is at its end, and nothing that
    /// its events did has started another or stopped the player.
    bool Advance();
    /// Throws when the clip names an object, a field, a joint or a method that is not there.
    void CheckClip(const AnimationClip& clip) const;

private:
    struct Playing {
        const AnimationClip* clip = nullptr;
        float time = 0;
    };
    /// What one track writes to.
    struct Binding {
        RefBase target;
        const FieldInfo* field = nullptr;
    };

    std::vector<Binding> Bind(const AnimationClip& clip) const;
    void WriteTracks();
    /// False when an event took over.
    bool SendEventsUpTo(float time);

    Playing current_;
    Playing fading_;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned starts_ = 0;
    bool finished_ = false;
    std::vector<Binding> bindings_;
};

}  // namespace lantern
