#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"

namespace lantern {

/// `Toon` has two flat tones and `Outline` is the line around it. `Plain` is smoothly lit. The others
/// ignore the light: `Unlit` is solid, `Transparent` blends by opacity and `Additive` only brightens.
ENUM(Shading, Toon, Outline, Plain, Unlit, Transparent, Additive);

/// One way of drawing a mesh.
struct Material {
    Shading shading = Shading::Plain;
    /// Multiplies the mesh's own colours.
    Color color;

    /// From `Toon` or `{shading: Toon, color: "#f80"}`.
    static Material FromDocument(const Document& source);

    bool operator==(const Material&) const = default;
};

}  // namespace lantern
