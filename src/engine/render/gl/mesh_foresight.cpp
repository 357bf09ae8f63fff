/*
 * Works out ahead of a frame which cuts of models it will need, in two steps. `Of` gathers the
 * cameras and drawables of the scene into plain records, and `Cut` later goes through these
 * records alone, choosing details by the same `DrawList` functions and returning the readied
 * meshes by key.
 */
#include "engine/render/gl/mesh_foresight.h"

#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace lantern {

MeshForesight MeshForesight::Of(glm::ivec2 size) {
    MeshForesight foresight;
    const auto cameras = Camera::All();
    if (cameras.empty()) return foresight;
    const auto drawables = DrawList::Gather();
    for (const auto& camera : cameras) {
        const DrawList::Eye& eye = foresight.eyes_.emplace_back(*camera, size);
        for (const DrawList::Drawable& drawable : drawables) {
            // A drawable that already has a mesh needs no cutting.
            if (!drawable.mesh || drawable.mesh->mesh || !drawable.mesh->model || !camera->Shows(*drawable.object))
                continue;
            // The eye is kept by index, since `eyes_` may move its elements as it grows.
            foresight.seen_.push_back({foresight.eyes_.size() - 1, drawable.mesh->model,
                                       DrawList::Place(*drawable.mesh, eye.rotation), drawable.mesh->castsShadow});
        }
    }
    return foresight;
}

ReadiedMeshes MeshForesight::Cut() const {
    ReadiedMeshes readied;
    const auto readiedAt = [&](const Model& model, MeshDetail detail) -> const MeshBuffer::Readied& {
        const auto& key = model.KeyOf(detail);
        // Models seen by several cameras, or whose shadow takes a detail already readied, are cut
        // once per detail.
        if (const auto found = readied.find(key); found != readied.end()) return found->second;
        return readied.try_emplace(std::weak_ptr<const void>(key), model.Cut(detail)).first->second;
    };
    for (const Seen& seen : seen_) {
        // A model that cannot be cut is left to the frame, which fails on it as it would have.
        try {
            const MeshBuffer::Readied& coarse = readiedAt(seen.model, MeshDetail::Coarse);
            const auto sighting = DrawList::Sight(eyes_[seen.eye], seen.world, coarse.center, coarse.radius);
            if (!sighting) continue;
            readiedAt(seen.model, sighting->detail);
            if (seen.castsShadow) readiedAt(seen.model, DrawList::ShadowDetail(sighting->detail));
        } catch (const Error&) {
            continue;
        }
    }
    return readied;
}

}  // namespace lantern
