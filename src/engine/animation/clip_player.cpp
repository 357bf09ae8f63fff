/*
 * Binds a clip's tracks to objects and component fields when it starts; each advance then moves
 * the time, writes the tracks and sends the events that came due. Joint tracks take another path:
 * they are sampled only when a pose is asked for, and mixed with the clip before while a fade
 * lasts. Writing and sending can run code that starts another clip, so starts_ counts the starts
 * and lets the loops notice.
 */
#include "engine/animation/clip_player.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"

namespace lantern {
namespace {

using Channel = AnimationClip::Channel;

// Must admit only what WriteField can store: its default case writes a Color, whatever the field's
// type is.
bool CanAnimate(const TypeInfo& type) {
    using Kind = TypeInfo::Kind;
    return type.kind == Kind::Float || type.kind == Kind::Vec2 || type.kind == Kind::Vec3 || type.key == KeyOf<Color>();
}

void WriteField(Component& component, const FieldInfo& field, glm::vec4 value) {
    void* address = field.In(dynamic_cast<void*>(&component));
    switch (field.type->kind) {
        case TypeInfo::Kind::Float: *static_cast<float*>(address) = value.x; break;
        case TypeInfo::Kind::Vec2: *static_cast<Vec2*>(address) = Vec2(value); break;
        case TypeInfo::Kind::Vec3: *static_cast<Vec3*>(address) = Vec3(value); break;
        default: *static_cast<Color*>(address) = {value.r, value.g, value.b, value.a};
    }
}

void WriteObject(GameObject& object, Channel channel, Vec3 value) {
    switch (channel) {
        case Channel::position: object.SetLocalPosition(value); break;
        case Channel::rotation: object.SetLocalRotation(FromEuler(value)); break;
        case Channel::scale: object.SetLocalScale(value); break;
        default: object.SetActive(value.x != 0);
    }
}

// A channel without a track keeps the default of JointPose, which leaves the joint at rest there.
JointPose PoseOf(const Joint& joint, const AnimationClip& clip, float time) {
    JointPose pose;
    for (const auto& track : clip.jointTracks) {
        if (track.target != joint.name) continue;
        const Vec3 value(track.curve.At(time));
        if (track.channel == Channel::position) pose.position = value;
        if (track.channel == Channel::rotation) pose.rotation = FromEuler(value);
        if (track.channel == Channel::scale) pose.scale = value;
    }
    return pose;
}

}  // namespace

void ClipPlayer::Pose(std::span<const Joint> joints, std::span<JointPose> poses) const {
    if (!current_.clip) return;
    for (std::size_t index = 0; index < joints.size(); ++index) {
        JointPose& pose = poses[index] = PoseOf(joints[index], *current_.clip, current_.time);
        // A fade of zero length stops here, so the division below never meets a zero. With 0.1 of
        // 0.4 seconds gone, share is 0.25, a quarter of the new clip. Advance does not move the
        // old clip's time, so it fades out from a still pose.
        if (!fading_.clip || fadeTime_ >= fadeLength_) continue;
        const JointPose before = PoseOf(joints[index], *fading_.clip, fading_.time);
        const float share = fadeTime_ / fadeLength_;
        pose = {Lerp(before.position, pose.position, share), glm::slerp(before.rotation, pose.rotation, share),
                Lerp(before.scale, pose.scale, share)};
    }
}

void ClipPlayer::StartClip(const AnimationClip& clip, float fadeSeconds) {
    // Bind may throw, so it comes before any state changes and a failed start leaves the old clip
    // playing.
    if (current_.clip != &clip) bindings_ = Bind(clip);
    fading_ = std::exchange(current_, {&clip, 0});
    fadeLength_ = fadeSeconds;
    fadeTime_ = 0;
    nextEvent_ = 0;
    finished_ = false;
    ++starts_;
    WriteTracks();
}

bool ClipPlayer::Advance() {
    if (!current_.clip) return false;
    const AnimationClip& clip = *current_.clip;
    const float step = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.0F);
    // Counted before the early return, so that a fade still completes over a clip that has ended.
    fadeTime_ += step;
    if (finished_) return true;

    const float time = current_.time + step;
    const bool passedEnd = time >= clip.length;
    // With a length of 2, a time of 1.9 and a step of 0.3, a looping clip goes on at 0.2 and
    // another stops at 2.
    current_.time = !passedEnd ? time : clip.loop ? std::fmod(time, clip.length) : clip.length;
    finished_ = passedEnd && !clip.loop;
    WriteTracks();
    if (passedEnd && clip.loop) {
        // On a wrap the events left before the end go out first, then those from the start up to
        // the new time.
        if (!SendEventsUpTo(clip.length)) return false;
        nextEvent_ = 0;
    }
    return SendEventsUpTo(current_.time) && finished_;
}

bool ClipPlayer::SendEventsUpTo(float time) {
    const auto& events = current_.clip->events;
    const unsigned start = starts_;
    // Relies on events sorted by time, since it stops at the first later one. nextEvent_ moves on
    // before the call, so the 0 that a start from within the handler sets is kept.
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time) {
        Owner().Send(events[nextEvent_++].method);
        if (starts_ != start || !IsRunning()) return false;
    }
    return true;
}

void ClipPlayer::WriteTracks() {
    // Showing an object runs its callbacks, which may start another clip.
    const unsigned start = starts_;
    // Compared before each binding is read, because a start from within may replace bindings_
    // along with the current clip.
    for (std::size_t index = 0; starts_ == start && index < bindings_.size(); ++index) {
        Tracked* target = bindings_[index].target.Target();
        if (!target) continue;
        const auto& track = current_.clip->tracks[index];
        const glm::vec4 value = track.curve.At(current_.time);
        if (const FieldInfo* field = bindings_[index].field) {
            WriteField(*static_cast<Component*>(target), *field, value);
        } else {
            WriteObject(*static_cast<GameObject*>(target), track.channel, Vec3(value));
        }
    }
}

// Makes one binding for each track, in order, because WriteTracks pairs them by index. A set field
// means that the target is a component, otherwise it is an object; the casts there depend on that.
std::vector<ClipPlayer::Binding> ClipPlayer::Bind(const AnimationClip& clip) const {
    std::vector<Binding> bindings;
    for (const auto& track : clip.tracks) {
        const Ref<GameObject> object = track.target.empty() ? Ref(&Owner()) : Owner().Find(track.target);
        if (!object) throw Error("a clip animates \"{}\", which is not there", track.target);
        if (track.channel != Channel::field) {
            bindings.push_back({object});
            continue;
        }
        const auto& components = object->ComponentList();
        // Classes are compared by address, so a component of a derived class does not match.
        const auto found = std::ranges::find(components, ComponentClass::Find(track.component),
                                             [](const auto& component) { return &component->Class(); });
        const FieldInfo* field = found == components.end() ? nullptr : (*found)->Class().FindField(track.field);
        if (!field || !CanAnimate(*field->type)) {
            throw Error("{} has no number, vector or colour {}.{}", object->name, track.component, track.field);
        }
        bindings.push_back({RefBase(found->get()), field});
    }
    return bindings;
}

void ClipPlayer::CheckClip(const AnimationClip& clip) const {
    Bind(clip);
    for (const auto& event : clip.events) {
        if (!Owner().Understands(event.method)) throw Error("no component here has the method {}", event.method);
    }
    const auto renderer = GetComponent<MeshRenderer>();
    for (const auto& track : clip.jointTracks) {
        if (!renderer || std::ranges::count(renderer->model.Joints(), track.target, &Joint::name) == 0) {
            throw Error("a clip moves the joint \"{}\", which the model lacks", track.target);
        }
    }
}

}  // namespace lantern
