#include "engine/render/model/model.h"

#include "engine/render/mesh.h"
#include "engine/render/model/blueprint.h"

namespace lantern {

struct Model::Data {
    Blueprint blueprint;
    std::array<std::shared_ptr<const void>, 4> keys{std::make_shared<char>(), std::make_shared<char>(),
                                                    std::make_shared<char>(), std::make_shared<char>()};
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

const std::shared_ptr<const void>& Model::KeyOf(MeshDetail detail) const {
    return data_->keys.at(static_cast<std::size_t>(detail));
}

Mesh Model::Cut(MeshDetail detail) const {
    return data_->blueprint.Build(detail);
}

}  // namespace lantern
