#include "engine/render/gl/mesh_buffers.h"

#include <gtest/gtest.h>

#include "engine/core/document.h"
#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "platform/offscreen_context.h"

namespace lantern {
namespace {

// A model's mesh is cut once for each set of buffers while the model lives, however often it is drawn; then the
// buffers let it go, and a model read again is cut again.
TEST(MeshBuffersTest, AModelIsCutOnceWhileItLivesAndLetGoWithIt) {
    const OffscreenContext context;
    MeshBuffers buffers;
    MeshBuffers others;
    int cuts = 0;
    const auto draw = [&](MeshBuffers& into, const Model& model, MeshDetail detail) -> const MeshBuffer& {
        return into.Of(model.KeyOf(detail), [&] {
            ++cuts;
            return model.Cut(detail);
        });
    };
    const auto read = [] { return Model::FromDocument(Document::ParseYaml("{box: [1, 2, 3]}", "model.yaml")); };

    std::optional<Model> model = read();
    const MeshBuffer* first = &draw(buffers, *model, MeshDetail::Coarse);
    EXPECT_EQ(first->SolidTriangles(), 12);
    std::optional<Model> copy = *model;
    EXPECT_EQ(&draw(buffers, *copy, MeshDetail::Coarse), first);
    buffers.DropUnused();
    EXPECT_EQ(&draw(buffers, *model, MeshDetail::Coarse), first);
    EXPECT_EQ(cuts, 1);

    // Each detail is a mesh of its own, and other buffers cut their own, from a model that kept nothing it cut.
    EXPECT_NE(&draw(buffers, *model, MeshDetail::Fine), first);
    EXPECT_EQ(draw(others, *model, MeshDetail::Coarse).SolidTriangles(), 12);
    EXPECT_EQ(cuts, 3);

    const std::uint64_t serial = first->serial;
    model.reset();
    buffers.DropUnused();
    EXPECT_EQ(draw(buffers, *copy, MeshDetail::Coarse).serial, serial) << "a copy keeps the model alive";
    copy.reset();
    buffers.DropUnused();
    const Model again = read();
    EXPECT_NE(draw(buffers, again, MeshDetail::Coarse).serial, serial);
    EXPECT_EQ(cuts, 4);
}

// A mesh that is not a model's is its own key, uploaded once while it lives.
TEST(MeshBuffersTest, AMeshOfItsOwnIsUploadedOnceWhileItLives) {
    const OffscreenContext context;
    MeshBuffers buffers;
    auto mesh =
        std::make_shared<const Mesh>(Mesh{.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .triangles = {0, 1, 2}});
    const MeshBuffer& buffer = buffers.Of(mesh);
    EXPECT_EQ(buffer.SolidTriangles(), 1);
    EXPECT_EQ(&buffers.Of(mesh), &buffer);
    const std::uint64_t serial = buffer.serial;
    mesh = std::make_shared<const Mesh>(*mesh);
    buffers.DropUnused();
    EXPECT_NE(buffers.Of(mesh).serial, serial);
}

}  // namespace
}  // namespace lantern
