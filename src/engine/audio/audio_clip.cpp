/*
 * Reads a clip's name and checks that its packed samples exist; an empty name passes as no sound.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"

namespace lantern {

AudioClip AudioClip::FromDocument(const Document& source) {
    AudioClip clip{source.AsString()};
    if (clip && !Content::Exists(clip.PackedPath()))
        source.Fail(fmt::format("there is no content/sound/{}.yaml", clip.name));
    return clip;
}

}  // namespace lantern
