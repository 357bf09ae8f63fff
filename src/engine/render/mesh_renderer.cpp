#include "engine/render/mesh_renderer.h"

namespace lantern {

REGISTER_COMPONENT(MeshRenderer);

}  // namespace lantern
