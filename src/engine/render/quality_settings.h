#pragma once

namespace lantern {

/// How much effort goes into the picture.
struct QualitySettings {
    /// Samples for each pixel of the world; 0 is off.
    int antiAliasing = 0;

    /// The current scene's settings.
    static QualitySettings& Current();
};

}  // namespace lantern
