#include "engine/render/gl/gl_objects.h"

#include <gtest/gtest.h>

#include "platform/offscreen_context.h"

namespace lantern {
namespace {

// Kept scenery is copied fast only into a target of its own layout, and its depths only into the same depth format.
TEST(GlLayoutTest, IsReadFromTheBoundTarget) {
    const OffscreenContext context;
    for (const GlLayout layout : {GlLayout{}, GlLayout{GL_DEPTH24_STENCIL8, false, true},
                                  GlLayout{GL_DEPTH_COMPONENT16, false, false}, GlLayout{GL_DEPTH_COMPONENT32F}}) {
        const GlFramebuffer target(8, 8, layout);
        const GlLayout bound = GlLayout::OfBound();
        EXPECT_EQ(bound.depthFormat, layout.depthFormat) << std::hex << layout.depthFormat;
        EXPECT_EQ(bound.topFirst, layout.topFirst) << std::hex << layout.depthFormat;
    }
}

}  // namespace
}  // namespace lantern
