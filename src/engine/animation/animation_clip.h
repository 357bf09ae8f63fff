#pragma once

#include <algorithm>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace lantern {

struct Document;

/// How a value travels from one key to the next. `Out` starts fast and settles; `In` is the reverse.
ENUM(Easing, Smooth, Linear, In, Out, Step);

/// How far along the way from one key to the next a value is at a share of the time between them.
inline float Ease(Easing easing, float share) {
    switch (easing) {
        case Easing::Smooth: return share * share * (3 - 2 * share);
        case Easing::In: return share * share;
        case Easing::Out: return share * (2 - share);
        case Easing::Step: return 0;
        case Easing::Linear: break;
    }
    return share;
}

/// A value of up to four numbers over time.
class Curve {
public:
    /// From `{time: value, ...}` with an optional `ease`, or from one constant value.
    Curve(const Document& source, Easing easing);

    /// Inline, because floating texts and every animated object ask it many times a step.
    glm::vec4 At(float time) const {
        if (time <= keys_.front().time) return keys_.front().value;
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.end()) return keys_.back().value;
        const Key& last = *std::prev(next);
        return Lerp(last.value, next->value, Ease(easing_, (time - last.time) / (next->time - last.time)));
    }
    /// The least and the greatest of each number from one time to another.
    std::pair<glm::vec4, glm::vec4> Range(float from, float to) const;
    float End() const { return keys_.back().time; }

private:
    struct Key {
        float time;
        glm::vec4 value;
    };

    std::vector<Key> keys_;
    Easing easing_;
};

/// Keyframes for objects, component fields and a model's joints, and methods to call on the way.
/// docs/models.md describes how one is written.
struct AnimationClip {
    MEMBER_ENUM(Channel, position, rotation, scale, active, field);

    struct Track {
        /// The path of an object from the animated one, or the name of a joint.
        std::string target;
        Channel channel;
        /// For `Channel::field`.
        std::string component;
        std::string field;
        Curve curve;
    };
    struct Cue {
        float time;
        std::string method;
    };

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Track> jointTracks;
    /// In order of time.
    std::vector<Cue> events;

    /// From the name of a clip in `content/clips`, such as "girl/Idle", or from a clip written in place.
    /// Keys for which `isForeign` holds belong to whatever holds the clip.
    static std::shared_ptr<const AnimationClip> Read(const Document& source,
                                                     bool (*isForeign)(std::string_view key) = nullptr);
};

}  // namespace lantern
