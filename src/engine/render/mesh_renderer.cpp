/*
 * Holds a renderer in the running list from the time it is enabled until it is disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/running.h"

namespace lantern {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() {
    Running<MeshRenderer>().push_back(this);
}

void MeshRenderer::OnDisable() {
    StopRunning(this);
}

}  // namespace lantern
