/*
 * Asks which sphere colliders meet a sphere of radius 2 at the origin, and checks their names and
 * order. SetUp loads the scene for each test, and the queries follow changes directly, with no
 * frame run between.
 */
#include "engine/physics/sphere_collider.h"

#include "support/scene_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class OverlapSphereTest : public SceneTest {
protected:
    void SetUp() override {
        // Giant's centre is at z = 5 - 1 * 2 = 3 and its radius is 0.5 * 2 = 1, so it just
        // touches: 2 + 1 = 3.
        LoadScene(R"(
children:
  Touching: {layer: 8, position: [2.5, 0, 0], SphereCollider: }
  Beyond: {layer: 8, position: [2.6, 0, 0], SphereCollider: }
  Giant: {layer: 8, position: [0, 0, 5], scale: 2, SphereCollider: {center: [0, 0, -1]}}
  Corpse: {layer: 9, SphereCollider: }
)");
    }

    static std::vector<std::string> Found(int layerMask, std::size_t room = 8) {
        std::vector<Ref<SphereCollider>> buffer(room);
        buffer.resize(OverlapSphere(Vec3(0), 2, layerMask, buffer));
        std::vector<std::string> names;
        for (const auto& collider : buffer) names.push_back(collider->Owner().name);
        return names;
    }
};

TEST_F(OverlapSphereTest, FindsWhatTouchesInItsLayersAsFarAsThereIsRoom) {
    EXPECT_THAT(Found(1 << 8), ElementsAre("Touching", "Giant"));
    EXPECT_THAT(Found(1 << 9), ElementsAre("Corpse"));
    // A mask of -1 has every layer bit set, so only the room for two keeps Corpse out.
    EXPECT_THAT(Found(-1, 2), ElementsAre("Touching", "Giant"));
}

TEST_F(OverlapSphereTest, SeesEveryChangeAtOnce) {
    scene.Find("Beyond")->SetPosition({1, 0, 0});
    scene.Find("Corpse")->layer = 8;
    EXPECT_THAT(Found(1 << 8), ElementsAre("Touching", "Beyond", "Giant", "Corpse"));

    scene.Find("Touching")->SetActive(false);
    DestroyImmediate(scene.Find("Giant"));
    EXPECT_THAT(Found(1 << 8), ElementsAre("Beyond", "Corpse"));
}

}  // namespace
}  // namespace lantern
