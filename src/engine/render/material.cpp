/*
 * Reads a material from a document: a bare scalar gives the shading and leaves the colour at its
 * default, while members may set either, and any other key fails.
 */
#include "engine/render/material.h"

#include "engine/core/document.h"

namespace lantern {

Material Material::FromDocument(const Document& source) {
    if (source.IsScalar()) return {source.As<Shading>()};
    Material material;
    for (const Document& member : source.Members()) {
        if (member.key == "shading") {
            material.shading = member.As<Shading>();
        } else if (member.key == "color") {
            material.color = member.As<Color>();
        } else {
            member.Fail("a material has only `shading` and `color`");
        }
    }
    return material;
}

}  // namespace lantern
