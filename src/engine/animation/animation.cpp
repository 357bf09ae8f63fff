/*
 * Plays clips chosen by name from one immutable list that copies of the component share. `Find`
 * turns a name into an entry, and `Play` or `CrossFade` hands its clip to `StartClip`. `playing_`
 * points into that list, so the list has to outlive it.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/document.h"

namespace lantern {

REGISTER_COMPONENT(Animation);

NamedClips NamedClips::FromDocument(const Document& source) {
    std::vector<Entry> list;
    for (const Document& clip : source.Members()) list.emplace_back(clip.key, AnimationClip::Read(clip));
    return {std::make_shared<const std::vector<Entry>>(std::move(list))};
}

void Animation::Validate() const {
    if (!clips.list || clips.list->empty()) throw Error("it needs a clip");
    for (const auto& [name, clip] : *clips.list) CheckClip(*clip);
}

void Animation::OnEnable() {
    // Enabling again goes back to the first clip, whichever was playing before.
    if (clips.list) Play(clips.list->at(0).first);
}

const NamedClips::Entry& Animation::Find(std::string_view clip) const {
    if (clips.list) {
        // Of two entries with the same name, the first is found.
        const auto found = std::ranges::find(*clips.list, clip, &NamedClips::Entry::first);
        if (found != clips.list->end()) return *found;
    }
    throw Error("{} has no clip \"{}\"", Owner().Path(), clip);
}

void Animation::Play(std::string_view clip) {
    playing_ = &Find(clip);
    StartClip(*playing_->second, 0);
}

void Animation::CrossFade(std::string_view clip, float seconds) {
    const NamedClips::Entry& entry = Find(clip);
    // Entries are compared by address, not by name. A clip that does not loop starts over, even
    // midway.
    if (playing_ == &entry && entry.second->loop) return;
    playing_ = &entry;
    StartClip(*entry.second, seconds);
}

std::string_view Animation::ClipName() const {
    return playing_ ? std::string_view(playing_->first) : std::string_view();
}

}  // namespace lantern
