/*
 * Turns documents into curves and clips, and reports bad input through `Fail` on the node at
 * fault. `AnimationClip::Read` walks the members of a clip, `ReadTrack` splits the key of each
 * track, and the `Curve` constructor reads its keys in time order. The length is settled from the
 * tracks first and the events are read last, since they are measured against it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/library_entry.h"
#include "engine/core/color.h"
#include "engine/core/document.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

using Channel = AnimationClip::Channel;

// A single number or boolean fills all four components, so 0.2 gives (0.2, 0.2, 0.2, 0.2) and
// scales evenly. A list overwrites (0, 0, 0, 1) from the front, so [1, 2] gives (1, 2, 0, 1).
glm::vec4 ReadValue(const Document& source) {
    if (source.text == "true" || source.text == "false") return glm::vec4(source.AsBool() ? 1 : 0);
    const Document& first = source.children.empty() ? source : source.children.front();
    if (first.text.starts_with('#')) {
        const Color color = Color::FromDocument(source);
        return {color.r, color.g, color.b, color.a};
    }
    if (source.IsScalar()) return glm::vec4(source.AsFloat());
    // This limit keeps `index` below inside the vector.
    if (source.Items().size() > 4) source.Fail("a key has at most four numbers");
    glm::vec4 value(0, 0, 0, 1);
    for (int index = 0; const Document& number : source.Items()) value[index++] = number.AsFloat();
    return value;
}

float ReadTime(const Document& keyed) {
    const auto time = ParseNumber(keyed.key);
    if (!time || *time < 0) keyed.Fail(fmt::format("\"{}\" is not a time", keyed.key));
    return static_cast<float>(*time);
}

/// The key is "property" or "target:property".
AnimationClip::Track ReadTrack(const Document& source, Easing easing) {
    const std::size_t colon = source.key.find(':');
    std::string target = colon == std::string::npos ? "" : source.key.substr(0, colon);
    // Without a colon, `npos + 1` wraps round to 0 and the whole key is the property.
    // "Frame:scale" gives the target "Frame" and the property "scale".
    const std::string property = source.key.substr(colon + 1);
    // Only the first dot splits, so any later ones stay in the field name.
    if (const std::size_t dot = property.find('.'); dot != std::string::npos) {
        return {std::move(target), Channel::field, property.substr(0, dot), property.substr(dot + 1), {source, easing}};
    }
    const auto channel = ParseEnum<Channel>(property);
    // `field` is the last channel, so this also refuses the bare word "field", which would name no
    // component.
    if (!channel || channel >= Channel::field) {
        source.Fail(fmt::format("\"{}\" is not position, rotation, scale, active or Component.field", property));
    }
    // An `active` track steps unless it has an `ease` of its own, which the curve reads later.
    return {std::move(target), *channel, "", "", {source, channel == Channel::active ? Easing::Step : easing}};
}

void ReadEvents(const Document& source, AnimationClip& clip) {
    for (const Document& event : source.Members()) {
        // "end" takes the length as it stands now, so `Read` must have settled it before.
        const float time = event.key == "end" ? clip.length : ReadTime(event);
        if (time > clip.length) event.Fail("this event comes after the end of its clip");
        clip.events.push_back({time, event.AsString()});
    }
    // The sort is stable, so events at the same time keep their written order.
    std::ranges::stable_sort(clip.events, {}, &AnimationClip::Cue::time);
}

}  // namespace

Curve::Curve(const Document& source, Easing easing) : easing_(easing) {
    if (!source.IsMap()) {
        // A constant is one key at time 0, so its `End` is 0 and it does not lengthen a clip.
        keys_.push_back({0, ReadValue(source)});
        return;
    }
    for (const Document& key : source.Members()) {
        // Wherever it stands among the keys, this governs the whole track and replaces the easing
        // passed in.
        if (key.key == "ease") {
            easing_ = key.As<Easing>();
            continue;
        }
        const float time = ReadTime(key);
        // `At` does a binary search and `End` takes the last key, so both rely on this order.
        if (!keys_.empty() && time <= End()) key.Fail("keys go in rising order of time");
        keys_.push_back({time, ReadValue(key)});
    }
    // `At` and `End` read the first or last key unchecked. A map that holds only `ease` ends here.
    if (keys_.empty()) source.Fail("a track needs a key");
}

// Takes the values at both ends and widens by the keys strictly between them, each component
// apart. With linear keys {0: 0, 1: 5, 2: 1}, from 0.5 to 2 the ends give 2.5 and 1, and the key
// at 1 raises the greatest to 5.
std::pair<glm::vec4, glm::vec4> Curve::Range(float from, float to) const {
    // Between two keys the value goes from one to the other without overshooting.
    std::pair range{At(from), At(from)};
    const auto widen = [&range](glm::vec4 value) {
        range = {glm::min(range.first, value), glm::max(range.second, value)};
    };
    widen(At(to));
    for (const Key& key : keys_) {
        if (key.time > from && key.time < to) widen(key.value);
    }
    return range;
}

std::shared_ptr<const AnimationClip> AnimationClip::Read(const Document& source, bool (*isForeign)(std::string_view)) {
    // `isForeign` is not passed on, so a clip from the library may not hold the keys of a state.
    if (source.IsScalar()) return Read(LibraryEntry("clips", source));

    const auto clip = std::make_shared<AnimationClip>();
    const Document* ease = source.Find("ease");
    const Easing easing = ease ? ease->As<Easing>() : Easing::Smooth;
    for (const Document& member : source.Members()) {
        if (member.key == "tracks" || member.key == "joints") {
            auto& tracks = member.key == "tracks" ? clip->tracks : clip->jointTracks;
            for (const Document& entry : member.Members()) {
                const Track& track = tracks.emplace_back(ReadTrack(entry, easing));
                // Relies on the order of `Channel`, where position, rotation and scale come before
                // the rest.
                if (member.key == "joints" && track.channel > Channel::scale) {
                    entry.Fail("a joint has only position, rotation and scale");
                }
                // The longest track sets the length: tracks that end at 0.12 and 0.3 give 0.3.
                clip->length = std::max(clip->length, track.curve.End());
            }
        } else if (member.key == "loop") {
            clip->loop = member.AsBool();
        } else if (member.key != "ease" && member.key != "length" && member.key != "events" &&
                   !(isForeign && isForeign(member.key))) {
            member.Fail(fmt::format("a clip has no \"{}\"", member.key));
        }
    }
    // A written length replaces the one from the tracks, even when it is shorter.
    if (const Document* length = source.Find("length")) clip->length = length->AsFloat();
    if (clip->loop && clip->length <= 0) source.Fail("a looping clip needs a length");
    if (const Document* events = source.Find("events")) ReadEvents(*events, *clip);
    return clip;
}

}  // namespace lantern
