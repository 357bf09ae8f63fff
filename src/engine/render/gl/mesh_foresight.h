#pragma once

#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/model/model.h"

namespace lantern {

/// Which meshes a frame of the scene as it stands will cut from models, and where they stand, told on the thread that
/// runs the scene; cutting them then reads nothing of the scene, so that another thread can do it while the scene
/// runs on, and the frame uploads what it is handed in place of cutting it.
class MeshForesight {
public:
    /// What each camera sees of models in a frame of `size` pixels.
    static MeshForesight Of(glm::ivec2 size);

    /// Cuts and readies what the frame would cut, as it would: the coarse cut of each model, for its bounds, and the
    /// cuts that it draws in view and their shadows with. Any thread may do it, once.
    ReadiedMeshes Cut() const;

private:
    struct Seen {
        std::size_t eye;
        /// A copy shares the model, which nothing changes once it is read, and keeps it alive.
        Model model;
        Mat4 world;
        bool castsShadow;
    };
    std::vector<DrawList::Eye> eyes_;
    std::vector<Seen> seen_;
};

}  // namespace lantern
