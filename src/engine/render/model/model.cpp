#include "engine/render/model/model.h"

#include "engine/render/mesh.h"
#include "engine/render/model/blueprint.h"

namespace lantern {

struct Model::Data {
    Blueprint blueprint;
    std::array<std::shared_ptr<const Mesh>, 4> meshes;
};

float StrayOf(MeshDetail detail) {
    constexpr std::array kStrays{0.03F, 0.016F, 0.008F, 0.0009F};
    return kStrays.at(static_cast<std::size_t>(detail));
}

Model Model::FromDocument(const Document& source) {
    Model model;
    model.data_ = std::make_shared<Data>(Data{Blueprint::Read(source)});
    return model;
}

const std::vector<Joint>& Model::Joints() const {
    static const std::vector<Joint> unjointed{Joint{}};
    return data_ ? data_->blueprint.joints : unjointed;
}

const std::shared_ptr<const Mesh>& Model::GetMesh(MeshDetail detail) const {
    auto& mesh = data_->meshes.at(static_cast<std::size_t>(detail));
    if (!mesh) {
        Mesh built = data_->blueprint.Build(detail);
        // Its lists grew an entry at a time, each to as much as twice the room it needs, and it is kept for good.
        for (auto* list : {&built.vertices, &built.normals, &built.emissions, &built.hulls}) list->shrink_to_fit();
        for (auto* list : {&built.uv, &built.uv2}) list->shrink_to_fit();
        for (auto* list : {&built.joints, &built.triangles, &built.haloTriangles}) list->shrink_to_fit();
        built.colors.shrink_to_fit();
        mesh = std::make_shared<const Mesh>(std::move(built));
    }
    return mesh;
}

}  // namespace lantern
