#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lantern {

class MeshRenderer;

/// Gives the renderer beside it plain materials while toon shading is off.
class MaterialChanger : public Component {
public:
    /// The plain set.
    std::vector<Material> materials0;
    FIELDS(MaterialChanger, Component, materials0)

    void OnChangeMaterials(int value);

private:
    void Awake() override;

    /// The toon set, which the renderer came with.
    std::vector<Material> materials1_;
    Ref<MeshRenderer> targetRenderer_;
};

}  // namespace lantern
