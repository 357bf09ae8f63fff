/*
 * Swaps a renderer between two material sets, at waking and on each EventChangeMaterials.
 */
#include "game/shell/options/material_changer.h"

#include "engine/render/mesh_renderer.h"
#include "game/shell/options/material_manager.h"

namespace lantern {

REGISTER_COMPONENT(MaterialChanger);

void MaterialChanger::Awake() {
    targetRenderer_ = GetComponent<MeshRenderer>();
    // Kept before the first swap overwrites them, or there would be no toon set to return to.
    materials1_ = targetRenderer_->materials;
    // A scene without settings shows its figures as they were made.
    if (!MaterialManager::instance) return;
    MaterialManager::instance->EventChangeMaterials.Add(this, &MaterialChanger::OnChangeMaterials);
    // The event reports later changes alone, so the current choice is applied here.
    OnChangeMaterials(MaterialManager::instance->isToonShading);
}

void MaterialChanger::OnChangeMaterials(int value) {
    targetRenderer_->materials = value != 0 ? materials1_ : materials0;
}

}  // namespace lantern
