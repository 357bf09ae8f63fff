#pragma once

#include <GLES3/gl31.h>

#include <concepts>
#include <cstddef>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/bitmap.h"

// Owners of GL ES 3 objects. Their context must be current when they are made, used and destroyed.

namespace lantern {

/// Owns one GL name.
class GlName {
public:
    using Deleter = void (*)(GLuint);

    GlName(GLuint name, Deleter deleter) : name_(name), deleter_(deleter) {}
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)), deleter_(other.deleter_) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~GlName() {
        if (name_ != 0) deleter_(name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
    Deleter deleter_;
};

/// An RGBA texture, filtered linearly and clamped at its edges. The first row is at v = 0.
class GlTexture {
public:
    /// Without `rgba` its contents are undefined.
    GlTexture(int width, int height, const void* rgba = nullptr);
    explicit GlTexture(const Bitmap& bitmap) : GlTexture(bitmap.width, bitmap.height, bitmap.bytes.data()) {}

    void Bind() const;
    GLuint Name() const { return name_; }
    /// Replaces a rectangle with tightly packed pixels.
    void Update(int x, int y, int width, int height, const void* rgba);
    /// Copies the rectangle from the corner at v = 0 into the same place of `target`, which leaves it bound.
    void CopyTo(const GlTexture& target, int width, int height) const;
    /// A rectangle of texels and where it goes.
    struct Copy {
        glm::ivec2 from;
        glm::ivec2 to;
        glm::ivec2 size;
    };
    /// Copies each rectangle into `target`, which leaves it bound.
    void CopyTo(const GlTexture& target, std::span<const Copy> copies) const;

private:
    GlName name_;
};

/// A linked pair of shaders. The sources leave out the version and the default precision.
class GlProgram {
public:
    /// Throws with the compiler's complaint.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GlName name_;
};

/// A program of one stage, which `GlPipeline`s put together with others: pipelines that share a stage's program let a
/// driver build that stage's code once for all of them. The source leaves out the version and the default precision.
class GlStageProgram {
public:
    /// Throws with the compiler's complaint.
    GlStageProgram(GLenum stage, std::string_view source);

    GLuint Name() const { return name_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GlName name_;
};

/// A vertex program and a fragment program drawn together, which OpenGL ES offers from 3.1 on.
class GlPipeline {
public:
    static bool Offered();

    GlPipeline(std::shared_ptr<const GlStageProgram> vertex, std::shared_ptr<const GlStageProgram> fragment);

    /// In place of any program in use; uniforms set meanwhile go to the vertex program.
    void Use() const;
    /// Leaves neither a pipeline nor a program in use, as in a new context. The program goes first: a driver may never
    /// free a pipeline that was unbound while a program was in use.
    static void Unbind();

private:
    std::shared_ptr<const GlStageProgram> vertex_;
    std::shared_ptr<const GlStageProgram> fragment_;
    GlName name_;
};

/// A vertex buffer and an index buffer with their layout.
class GlGeometry {
public:
    /// A vertex is a run of floats; each entry is the number of them at the next attribute location.
    explicit GlGeometry(std::initializer_list<int> attributeSizes);

    /// Indexes of two bytes take half the room of those of four, for up to 65,536 vertices.
    template <class Vertex, class Index>
    requires std::same_as<Index, GLuint> || std::same_as<Index, GLushort>
    void Upload(const std::vector<Vertex>& vertices, std::span<const Index> indexes, GLenum usage = GL_STREAM_DRAW) {
        indexType_ = sizeof(Index) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        UploadBytes(std::as_bytes(std::span(vertices)), std::as_bytes(indexes), usage);
    }
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<GLuint>& indexes,
                GLenum usage = GL_STREAM_DRAW) {
        Upload(vertices, std::span<const GLuint>(indexes), usage);
    }
    void DrawTriangles(int firstIndex, int indexCount) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indexes, GLenum usage);

    GLenum indexType_ = GL_UNSIGNED_INT;
    GlName array_;
    GlName vertices_;
    GlName indexes_;
};

/// How a target keeps its pixels. A software rasteriser copies between targets of one layout as plain memory, and
/// otherwise passes over every pixel.
struct GlLayout {
    /// `GL_NONE` for colour alone.
    GLenum depthFormat = GL_DEPTH_COMPONENT24;
    /// Colour kept blue first, as a window's often is.
    bool bgra = false;
    /// Rows kept top first, as a window's are.
    bool topFirst = false;

    bool operator==(const GlLayout&) const = default;

    /// That of the bound draw target, as near as an off-screen target can come to it. A copy of depths needs at
    /// least the same depth format.
    static GlLayout OfBound();
};

/// An off-screen target with 8-bit colour and depth, drawn into while it is bound.
class GlStoredTarget {
public:
    /// `samples` is capped at what the driver offers, and is for a layout that is neither blue first nor top first.
    explicit GlStoredTarget(int width, int height, GlLayout layout = {}, int samples = 0);

    glm::ivec2 Size() const { return size_; }
    const GlLayout& Layout() const { return layout_; }
    GLuint Name() const { return name_; }

private:
    glm::ivec2 size_;
    GlLayout layout_;
    GlName name_;
    GlName color_;
    GlName depth_;
};

/// An off-screen RGBA picture without depth, which is drawn into while its target is bound and can then be drawn
/// from as a texture, unfiltered.
class GlPicture {
public:
    GlPicture(int width, int height);

    glm::ivec2 Size() const { return size_; }
    GLuint Target() const { return target_; }
    void Bind() const { texture_.Bind(); }

private:
    glm::ivec2 size_;
    GlTexture texture_;
    GlName target_;
};

/// An off-screen target with 8-bit colour and depth, by default 24-bit. It is drawn into for as long as it lives;
/// then the earlier target is again.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height, int samples = 0) : GlFramebuffer(width, height, GlLayout{}, samples) {}
    GlFramebuffer(int width, int height, GlLayout layout, int samples = 0);
    ~GlFramebuffer();

    /// Not for a multisampled target.
    Bitmap Read() const;
    /// Copies the colours into the earlier target, resolving the samples.
    void CopyBack() const;

private:
    GLint earlier_ = 0;
    GlStoredTarget target_;
};

}  // namespace lantern
