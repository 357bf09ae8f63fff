#pragma once

#include <string>

namespace lantern {

struct Document;

/// A sound by the path of its score below `content/sound/`, such as "Ui/Click". The default is no sound.
struct AudioClip {
    std::string name;

    /// Fails for a name that has no score.
    static AudioClip FromDocument(const Document& source);

    /// Where its samples lie in the packed content.
    std::string PackedPath() const { return "sound/" + name + ".wav"; }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace lantern
