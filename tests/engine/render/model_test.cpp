/*
 * Checks models read from YAML text against results worked out by hand: volumes, joints, colours,
 * identity and the place that an error names. Each test sends its text through Read, which gives
 * the document the name model.yaml, and then looks at the model or at the mesh that Cut makes of
 * it. Volume boils a mesh down to one signed number, so a hole or a surface turned inside out
 * shows as a wrong sum.
 */
#include "engine/render/model/model.h"

#include "engine/core/document.h"
#include "engine/render/mesh.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

Model Read(const std::string& yaml) {
    return Model::FromDocument(Document::ParseYaml(yaml, "model.yaml"));
}

/// Negative when the triangles face inwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. Only for a closed mesh
    // is the sum independent of where the mesh lies.
    float volume = 0;
    for (std::size_t index = 0; index < mesh.triangles.size(); index += 3) {
        const auto corner = [&](int which) { return mesh.vertices.at(mesh.triangles[index + which]); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Worked out from the usual formulas: the sphere's numbers are half axes, 4/3 * pi * 1 * 2 * 3
    // = 8 pi, while the box's are whole edges; the ring gives 2 * pi^2 * 2 * 0.5^2 = pi^2.
    const std::pair<const char*, float> cases[] = {
        {"sphere: [1, 2, 3]", 8 * kPi},
        {"box: [1, 2, 3]", 6},
        {"lathe: [[0, 0], [1, 0], [0, 3]]", kPi},
        {"tube: [[0, 0, 0, 0.5], [0, 0, 20, 0.5]], flat: 0.5", 2.55F * kPi},
        {"ring: [2, 0.5]", kPi * kPi},
        {"plate: [[0, 0], [0, 3], [1, 3], [1, 0]], thick: 1", 2},
    };
    for (const auto& [shape, volume] : cases) {
        const Model model = Read(fmt::format("{{{}, at: [5, 1, 2], mirror: true}}", shape));
        // Mirroring adds a second copy, hence the half. Were the copy's triangles left facing
        // inwards, its volume would cancel the first and the sum would be near 0.
        EXPECT_NEAR(Volume(model.Cut(MeshDetail::Fine)) / 2, volume, volume * 0.03) << shape;
    }
}

TEST(ModelTest, PartsFindTheirJointsAndColours) {
    const Model model = Read(R"(
colors: {cloth: "#ff0000"}
parts:
  - {joint: Body, at: [0, 1, 0], parts: {joint: ArmR, at: [2, 0, 0], mirror: true}}
  - {on: ArmL, colors: {cuff: cloth*0.5}, color: cuff, at: [1, 0, 0], box: 0.001}
)");
    // The mirrored ArmR yields ArmL, its pivot at (0, 1, 0) + (2, 0, 0) with x negated.
    const Joint& arm = model.Joints().at(3);
    EXPECT_EQ(arm.name, "ArmL");
    EXPECT_EQ(model.Joints().at(arm.parent).name, "Body");
    EXPECT_EQ(arm.pivot, Vec3(-2, 1, 0));

    const Mesh mesh = model.Cut(MeshDetail::Normal);
    // The part's own offset is mirrored with its joint, -2 - 1 = -3, and the box is so tiny that
    // its first corner stands for its centre.
    EXPECT_LT(Distance(mesh.vertices.at(0), {-3, 1, 0}), 0.01);
    EXPECT_EQ(mesh.joints.at(0), 3);
    EXPECT_EQ(mesh.colors.at(0), (Color{0.5F, 0, 0, 1}));
}

// The halls of the dungeons and the scenery of the title and of the stages are each described in many places: models
// read alike are one, with one blueprint and one set of meshes, and a model described otherwise is one of its own.
TEST(ModelTest, ModelsReadAlikeAreOneForAsLongAsOneLives) {
    const std::string hall = "{box: [4, 1, 4], repeat: 3, step: [0, 1, 0], scatter: [1, 0, 1]}";
    std::weak_ptr<const void> key;
    {
        const Model first = Read(hall);
        key = first.KeyOf(MeshDetail::Fine);
        // Leading blank lines and another file name must not make another model.
        EXPECT_EQ(Model::FromDocument(Document::ParseYaml("\n\n" + hall, "elsewhere.yaml")).KeyOf(MeshDetail::Fine),
                  key.lock());
        for (const char* other : {"{box: [4, 1, 4], repeat: 3, step: [0, 1, 0], scatter: [1, 0, 2]}",
                                  "{box: [4, 1, 4]}", "{parts: {box: [4, 1, 4]}}"}) {
            EXPECT_NE(Read(other).KeyOf(MeshDetail::Fine), key.lock()) << other;
        }
    }
    // The key is held weakly, so it shows that nothing keeps the model once the last one read is
    // gone.
    EXPECT_TRUE(key.expired());
    EXPECT_FALSE(Read(hall).Joints().empty());
}

TEST(ModelTest, MistakesNameTheirLine) {
    for (const char* part : {"{spere: 1}", "{sphere: 1, color: hair}", "{on: Head}", "girl/Nothing",
                             "{tube: [[0, 0, 0, 1]]}", "{box: [1, 2]}", "{joint: Twice, repeat: 2}"}) {
        // The faulty part is on the second line of the text, after a sound one.
        EXPECT_THAT([&] { Read(fmt::format("- {{box: 1}}\n- {}", part)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("model.yaml:2")))
            << part;
    }
}

}  // namespace
}  // namespace lantern
