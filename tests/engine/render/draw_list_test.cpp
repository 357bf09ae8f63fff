#include "engine/render/gl/draw_list.h"

#include "engine/render/particle_system.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

class DrawListTest : public SceneTest {
protected:
    /// What `Gather` finds, by the names of their objects; a particle system's is marked with a star.
    static std::vector<std::string> Gathered() {
        std::vector<std::string> names;
        for (const DrawList::Drawable& drawable : DrawList::Gather())
            names.push_back(drawable.object->name + (drawable.particles ? "*" : ""));
        return names;
    }
};

// Meshes at the same distance, and particle systems, are drawn in the order that they are gathered in; so it must be
// the hierarchy's, whatever the order in which they began to run.
TEST_F(DrawListTest, GathersWhatRunsInTheOrderOfTheHierarchy) {
    LoadScene(R"(
children:
  A:
    MeshRenderer: {model: {box: [1, 1, 1]}}
    ParticleSystem: {burst: 1, colors: ["#fff"]}
    children:
      A1: {MeshRenderer: {model: {box: [1, 1, 1]}}}
      A2: {active: false, MeshRenderer: {model: {box: [1, 1, 1]}}}
  B:
    children:
      B1: {ParticleSystem: {burst: 1, colors: ["#fff"]}}
      B2: {MeshRenderer: {model: {box: [1, 1, 1]}}}
  C: {MeshRenderer: {model: {box: [1, 1, 1]}}}
)");
    EXPECT_THAT(Gathered(), testing::ElementsAre("A", "A*", "A1", "B1*", "B2", "C"));

    At<MeshRenderer>("A").SetEnabled(false);
    At<MeshRenderer>("A").SetEnabled(true);
    scene.Find("A/A2")->SetActive(true);
    scene.Find("C")->SetSiblingIndex(1);
    scene.Find("B/B2")->SetParent(scene.Find("A/A1"));
    At<ParticleSystem>("B/B1").SetEnabled(false);
    EXPECT_THAT(Gathered(), testing::ElementsAre("A", "A*", "A1", "B2", "A2", "C"));

    scene.Find("A")->SetActive(false);
    EXPECT_THAT(Gathered(), testing::ElementsAre("C"));
}

}  // namespace
}  // namespace lantern
