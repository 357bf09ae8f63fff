#pragma once

#include "engine/animation/clip_player.h"

namespace lantern {

/// Clips by name, in the order in which they were written. Copies share them.
struct NamedClips {
    using Entry = std::pair<std::string, std::shared_ptr<const AnimationClip>>;
    std::shared_ptr<const std::vector<Entry>> list;

    static NamedClips FromDocument(const Document& source);
};

/// Plays named clips on request, and the first of them whenever it is enabled. A clip that does not loop
/// holds its last pose.
///
///     Animation:
///       clips: {Pop: {tracks: {scale: {0: 0.2, 0.3: 1.5}, MeshRenderer.color: {0: "#fff", 0.3: "#ffffff00"}}}}
class Animation : public ClipPlayer {
public:
    NamedClips clips;
    FIELDS(Animation, ClipPlayer, clips)

    /// Both throw when there is no clip of that name. `CrossFade` leaves a looping clip that is playing alone.
    void Play(std::string_view clip);
    void CrossFade(std::string_view clip, float seconds);

    /// Empty until something plays.
    std::string_view ClipName() const;

    void Validate() const override;

protected:
    void OnEnable() override;

private:
    void Update() override { Advance(); }
    const NamedClips::Entry& Find(std::string_view clip) const;

    const NamedClips::Entry* playing_ = nullptr;
};

}  // namespace lantern
