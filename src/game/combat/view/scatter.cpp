#include "game/combat/view/scatter.h"

#include "engine/scene/scene.h"

namespace lantern {
namespace {

struct LastPlace {
    Vec2 share{0};
};

}  // namespace

REGISTER_COMPONENT(Scatter);

void Scatter::OnEnable() {
    // These strides keep any few successive places far from each other.
    constexpr Vec2 kStride{0.7548777F, 0.5698403F};
    Vec2& share = Scene::Current().Local<LastPlace>().share;
    share = glm::fract(share + kStride);
    Owner().SetLocalPosition({(2.0F * share - 1.0F) * range, 0});
}

}  // namespace lantern
