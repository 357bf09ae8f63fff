#include "engine/render/model/model.h"

#include <map>
#include <mutex>

#include "engine/core/document.h"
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

namespace {

/// Everything that a blueprint is read from, and nothing of where it was written.
void Describe(const Document& document, std::string& description) {
    fmt::format_to(std::back_inserter(description), "{} {}:{}{}:{}{}[", static_cast<int>(document.kind),
                   document.key.size(), document.key, document.text.size(), document.text, document.children.size());
    for (const Document& child : document.children) Describe(child, description);
    description += ']';
}

}  // namespace

Model Model::FromDocument(const Document& source) {
    // Many objects describe the same model, such as every dungeon's hall and the scenery of the title and of the
    // stages, and a model keeps its blueprint and the meshes cut from it for as long as it lives: those read alike are
    // one model. Only the living ones are remembered.
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<Data>, std::less<>> living;
    std::string description;
    Describe(source, description);
    Model model;
    const std::scoped_lock lock(guard);
    std::erase_if(living, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = living.find(description); found != living.end()) {
        model.data_ = found->second.lock();
        return model;
    }
    model.data_ = std::make_shared<Data>(Data{Blueprint::Read(source)});
    living.emplace(std::move(description), model.data_);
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
