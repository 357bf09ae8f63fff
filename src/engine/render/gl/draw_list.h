#pragma once

#include <array>
#include <span>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/underlay.h"
#include "engine/render/mesh_renderer.h"

namespace lantern {

class Camera;
class ParticleSystem;

/// One mesh in view, placed and posed.
struct DrawItem {
    const MeshRenderer* renderer;
    const MeshBuffer* buffer;
    /// The cheaper mesh for its shadow; none when it casts none.
    const MeshBuffer* shadowBuffer;
    float distance;
    float pixelsPerUnit;
    bool mirrored;
    int jointCount;
    /// For each joint, the three rows of its matrix from the model to the world.
    std::array<glm::vec4, 3 * Model::kMaxJoints> rows;
};

/// What one camera sees of the current scene, in hierarchy order.
class DrawList {
public:
    /// The running meshes and particle systems of the current scene, in hierarchy order, whatever their layers: what
    /// every camera's list is taken from. Gathered once for all the cameras of a frame: each is put in its place in
    /// the hierarchy, which takes a walk up from it.
    struct Drawable {
        const GameObject* object;
        const MeshRenderer* mesh;
        const ParticleSystem* particles;
    };
    static std::vector<Drawable> Gather();

    /// Where a camera looks from: all that choosing how finely to cut each mesh takes.
    struct Eye {
        Eye(const Camera& camera, glm::ivec2 size);

        Mat4 viewProjection;
        Vec3 position;
        Quat rotation;
        /// At a distance of one.
        float pixelsPerUnit;
        bool orthographic;
        float nearClip;
    };
    /// How the eye sees a mesh whose coarse cut lies around `center` within `radius` at rest.
    struct Sighting {
        float distance;
        float pixelsPerUnit;
        /// The coarsest cut whose corners stray from its curves by less than shows.
        MeshDetail detail;
    };
    /// None when the mesh is out of view.
    static std::optional<Sighting> Sight(const Eye& eye, const Mat4& world, Vec3 center, float radius);
    /// Where a renderer's mesh stands in the world for an eye turned so, which some turn to face.
    static Mat4 Place(const MeshRenderer& renderer, Quat eyeRotation);
    /// What a mesh's shadow is drawn with: the shadow is only a dark patch on the ground.
    static MeshDetail ShadowDetail(MeshDetail detail) {
        return detail == MeshDetail::Fine ? MeshDetail::Normal : MeshDetail::Coarse;
    }

    /// Takes what it sees from `drawables`, or from the scene itself without them.
    DrawList(const Camera& camera, glm::ivec2 size, MeshBuffers& buffers,
             const std::vector<Drawable>* drawables = nullptr);

    /// The pixels of a picture of `size` that hold every point that `viewProjection` takes `points` to, and a little
    /// more; the whole picture when one lies behind the eye. None when they are all off it.
    static std::optional<PixelBox> ScreenBox(const Mat4& viewProjection, glm::ivec2 size, std::span<const Vec3> points);

    Mat4 viewProjection;
    Quat eyeRotation;
    std::vector<DrawItem> items;
    std::vector<const ParticleSystem*> particleSystems;

private:
    void Add(const MeshRenderer& renderer);

    Eye eye_;
    MeshBuffers& buffers_;
};

}  // namespace lantern
