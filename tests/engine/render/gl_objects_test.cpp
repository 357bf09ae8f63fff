#include "engine/render/gl/gl_objects.h"

#include <gtest/gtest.h>

#include "platform/offscreen_context.h"
#include "support/heap_in_use.h"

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

std::vector<std::uint8_t> Texels(const GlTexture& texture, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

// The atlas grows by copying what it holds into a larger texture. Copied by drawing, that left the software driver
// holding the code that it built for the copy, half a megabyte, for as long as the game ran.
TEST(GlTextureTest, CopiesItsTexelsExactlyAndLeavesTheDriverNothingToKeep) {
    const OffscreenContext context;
    constexpr int kWidth = 64;
    constexpr int kHeight = 32;
    std::vector<std::uint8_t> texels(kWidth * kHeight * 4);
    for (std::size_t at = 0; at < texels.size(); ++at) texels[at] = static_cast<std::uint8_t>(at * 37 % 251);
    const GlTexture source(kWidth, kHeight, texels.data());
    const GlTexture target(kWidth, 2 * kHeight);

    const std::ptrdiff_t before = HeapInUse();
    source.CopyTo(target, kWidth, kHeight);
    EXPECT_LT(HeapInUse() - before, 64 << 10);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), target.Name());
    EXPECT_EQ(Texels(target, kWidth, kHeight), texels);
}

}  // namespace
}  // namespace lantern
