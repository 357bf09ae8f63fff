/*
 * Makes and frees the GL ES objects that drawing needs: textures, programs, pipelines, vertex data
 * and off-screen targets. Each GL name is held together with the function that deletes it, so a
 * constructor that throws leaves nothing behind in the driver. Constructors that cannot get a
 * working program or target throw an `Error`. All of it works on the context that is current, and
 * the bindings there are the state that it shares: framebuffer bindings are put back by whoever
 * changes them, with `GlFramebuffer` holding its own until it is destroyed, while textures and
 * vertex arrays are mostly left bound.
 */
#include "engine/render/gl/gl_objects.h"

#include <GLES2/gl2ext.h>
#include <GLES3/gl32.h>

#include <cstring>
#include <numeric>

#include "engine/core/error.h"

namespace lantern {
namespace {

// Pairs GL's array-style generate and delete calls, asked for one name at a time. Both functions
// are template arguments, so the deleter needs no capture.
template <auto kGenerate, auto kDelete>
GlName Generate() {
    GLuint name = 0;
    kGenerate(1, &name);
    return {name, [](GLuint doomed) { kDelete(1, &doomed); }};
}

std::string Versioned(std::string_view body) {
    return fmt::format("#version 300 es\nprecision highp float;\n{}", body);
}

GlName Compile(GLenum kind, std::string_view body) {
    GlName shader(glCreateShader(kind), glDeleteShader);
    const std::string source = Versioned(body);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    // A longer log is cut to fit, with its closing zero, so the message always ends within the
    // array. Throwing also deletes the shader, which `shader` still owns.
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    throw Error("a shader does not compile: {}", complaint.data());
}

// Linking reports failure only through this status, so every program is checked here before
// anything uses it. `complaintOf` opens the message, ahead of the driver's own log.
void CheckLinked(GLuint program, const char* complaintOf) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 1024> complaint{};
    glGetProgramInfoLog(program, complaint.size(), nullptr, complaint.data());
    throw Error("{}: {}", complaintOf, complaint.data());
}

// Expects the framebuffer that is to receive the storage to be bound already. With `samples` at 0
// this is ordinary storage of one sample a pixel. The renderbuffer stays bound afterwards.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

bool Offers(const char* extension) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        // Whole names are compared, so an extension whose name merely begins with this one does
        // not count.
        if (name != nullptr && std::strcmp(name, extension) == 0) return true;
    }
    return false;
}

/// Whether the context is of GL ES 3.`minor` or later.
bool OffersThree(int minor) {
    GLint major = 0;
    GLint got = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &got);
    // Asked for minor 2, a 3.1 context gives false, while 3.2 and 4.0 give true: the minor number
    // matters only when the major is 3.
    return major > 3 || (major == 3 && got >= minor);
}

/// Whether a target of blue-first colour can be drawn into: a driver may offer such textures only to draw from.
bool CanDrawBlueFirst() {
    // The trial below binds its own target and texture, so the caller's are noted first and put
    // back before the names are deleted.
    GLint earlierTarget = 0;
    GLint earlierTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &earlierTarget);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &earlierTexture);
    const GlName target = Generate<glGenFramebuffers, glDeleteFramebuffers>();
    const GlName texture = Generate<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Extension support alone does not settle this: only the completeness of a real 1 x 1 target
    // tells whether the driver draws into the format.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, earlierTarget);
    glBindTexture(GL_TEXTURE_2D, earlierTexture);
    // A refused format leaves an error flag behind, which a later check would blame on some other
    // call. The loop empties every flag that is set, including those from before the trial.
    while (glGetError() != GL_NO_ERROR) {
    }
    return complete;
}

}  // namespace

GlTexture::GlTexture(int width, int height, const void* rgba) : name_(Generate<glGenTextures, glDeleteTextures>()) {
    Bind();
    // With null `rgba` the storage is made but its contents are undefined until something is
    // uploaded, copied or drawn into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default filter for shrinking reads mipmaps. Only level 0 exists here, so with that
    // default the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, name_);
}

// The rectangle must lie within the texture, or GL records an error and changes nothing. The
// texture stays bound.
void GlTexture::Update(int x, int y, int width, int height, const void* rgba) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlTexture::CopyTo(const GlTexture& target, int width, int height) const {
    const Copy whole{glm::ivec2(0), glm::ivec2(0), {width, height}};
    CopyTo(target, std::span(&whole, 1));
}

void GlTexture::CopyTo(const GlTexture& target, std::span<const Copy> copies) const {
    // A copy of the texels themselves, where the driver offers it: copying through a target draws, and a driver without
    // a graphics card then builds and keeps the code of a program for it.
    static const bool copiesImages = OffersThree(2);
    // The version is asked once, on the first copy, and the answer serves for the rest of the
    // process, so a context must be current by then.
    if (copiesImages) {
        for (const Copy& copy : copies) {
            glCopyImageSubData(name_, GL_TEXTURE_2D, 0, copy.from.x, copy.from.y, 0, target.name_, GL_TEXTURE_2D, 0,
                               copy.to.x, copy.to.y, 0, copy.size.x, copy.size.y, 1);
        }
        // The direct copy needs no binding. This makes both ways end alike, with `target` bound.
        target.Bind();
        return;
    }
    // The other way reads through a framebuffer: this texture becomes the source, and
    // `glCopyTexSubImage2D` writes into whichever texture is bound, hence the binding of `target`
    // before the loop. One framebuffer serves all the copies.
    GLint earlierSource = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &earlierSource);
    const GlName source = Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    target.Bind();
    for (const Copy& copy : copies)
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, copy.to.x, copy.to.y, copy.from.x, copy.from.y, copy.size.x, copy.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, earlierSource);
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram(), glDeleteProgram) {
    // Both shaders are owned by locals, so they are deleted when the constructor ends, whether or
    // not the linking worked.
    const GlName vertexShader = Compile(GL_VERTEX_SHADER, vertexSource);
    const GlName fragmentShader = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(name_, vertexShader);
    glAttachShader(name_, fragmentShader);
    glLinkProgram(name_);
    // A shader that stays attached keeps its compiled form in the driver for as long as the program lives.
    glDetachShader(name_, vertexShader);
    glDetachShader(name_, fragmentShader);
    CheckLinked(name_, "two shaders do not link");
}

GlStageProgram::GlStageProgram(GLenum stage, std::string_view source) : name_(0, glDeleteProgram) {
    const std::string text = Versioned(source);
    const char* lines = text.c_str();
    // Compiles and links one stage as a separable program in a single call. A failure to compile
    // therefore shows up as a failed link, with the compiler's log in the program's log, and
    // `CheckLinked` catches both.
    name_ = GlName(glCreateShaderProgramv(stage, 1, &lines), glDeleteProgram);
    CheckLinked(name_, "a shader does not compile on its own");
}

bool GlPipeline::Offered() {
    return OffersThree(1);
}

GlPipeline::GlPipeline(std::shared_ptr<const GlStageProgram> vertex, std::shared_ptr<const GlStageProgram> fragment)
    : vertex_(std::move(vertex)),
      fragment_(std::move(fragment)),
      name_(Generate<glGenProgramPipelines, glDeleteProgramPipelines>()) {
    // The pipeline only refers to its two programs. Sharing their ownership keeps them alive as
    // long as it is, and lets several pipelines use one stage.
    glUseProgramStages(name_, GL_VERTEX_SHADER_BIT, vertex_->Name());
    glUseProgramStages(name_, GL_FRAGMENT_SHADER_BIT, fragment_->Name());
}

void GlPipeline::Use() const {
    // A program in use takes precedence over a bound pipeline, so it has to be cleared or the
    // pipeline would be ignored.
    glUseProgram(0);
    glBindProgramPipeline(name_);
    // With no program in use, plain `glUniform` calls go to the pipeline's active program, which
    // is the vertex stage here. Uniforms of the fragment stage need calls that name their program.
    glActiveShaderProgram(name_, vertex_->Name());
}

void GlPipeline::Unbind() {
    glUseProgram(0);
    glBindProgramPipeline(0);
}

GlGeometry::GlGeometry(std::initializer_list<int> attributeSizes)
    : array_(Generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(Generate<glGenBuffers, glDeleteBuffers>()),
      indexes_(Generate<glGenBuffers, glDeleteBuffers>()) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The index buffer's binding is recorded in the vertex array, so the array must be bound
    // first. Drawing and uploading then need only bind the array to get the right indexes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexes_);
    // Vertices are interleaved floats, with attributes at locations 0, 1, 2 and so on in the order
    // given. Sizes of 3, 3 and 2 make a stride of 32 bytes, with offsets 0, 12 and 24.
    const auto stride = static_cast<GLsizei>(std::reduce(attributeSizes.begin(), attributeSizes.end()) * sizeof(float));
    std::size_t offset = 0;
    for (GLuint location = 0; const int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += size * sizeof(float);
    }
}

void GlGeometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indexes, GLenum usage) {
    // Binding the array brings its index buffer along. The vertex buffer's binding is not part of
    // the array, so it is bound by itself.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size()), indexes.data(), usage);
}

void GlGeometry::DrawTriangles(int firstIndex, int indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(array_);
    // GL takes the start as an offset in bytes, while `firstIndex` counts indexes: starting at
    // index 6 means byte 12 with short indexes and byte 24 with wide ones.
    const std::size_t indexSize = indexType_ == GL_UNSIGNED_SHORT ? sizeof(GLushort) : sizeof(GLuint);
    glDrawElements(GL_TRIANGLES, indexCount, indexType_, reinterpret_cast<const void*>(firstIndex * indexSize));
}

GlStoredTarget::GlStoredTarget(int width, int height, GlLayout layout, int samples)
    : size_(width, height),
      layout_(layout),
      name_(Generate<glGenFramebuffers, glDeleteFramebuffers>()),
      color_(layout.bgra ? Generate<glGenTextures, glDeleteTextures>()
                         : Generate<glGenRenderbuffers, glDeleteRenderbuffers>()),
      depth_(Generate<glGenRenderbuffers, glDeleteRenderbuffers>()) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Asking for more samples than the driver has would be an error, so a request for 8 where the
    // most is 4 becomes 4.
    samples = std::min(samples, mostSamples);
    GLint earlier = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    if (layout.bgra) {
        // Only a texture can be kept blue first.
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glBindTexture(GL_TEXTURE_2D, bound);
    } else {
        AttachStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    }
    if (layout.depthFormat != GL_NONE) {
        // The packed format holds depth and stencil together and has to go to the combined
        // attachment; the others hold depth alone.
        AttachStorage(depth_,
                      layout.depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                      layout.depthFormat, width, height, samples);
    }
    if (layout.topFirst) glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The earlier framebuffer is bound again before the throw, so a failure does not leave the
    // caller drawing into a target that is being deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, earlier);
    if (!complete) throw Error("cannot draw off screen at {} x {}", width, height);
}

GlLayout GlLayout::OfBound() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The window's own buffers are named differently from those of a framebuffer object.
    const GLenum depth = bound == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencil = bound == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    // Sizes may be asked only of what is attached.
    const auto bits = [](GLenum attachment, GLenum size) {
        GLint kind = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &kind);
        GLint count = 0;
        // With nothing attached the count stays 0, which the choice of format below reads as
        // having no such buffer.
        if (kind != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, size, &count);
        return count;
    };
    const GLint depthBits = bits(depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const GLint stencilBits = bits(stencil, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    GlLayout layout;
    // Picks the smallest listed depth format that holds the bits found: 16 gives the 16-bit one,
    // 24 the 24-bit one and 32 the float one. Any stencil bits settle it first, since only the
    // packed format has room for them.
    layout.depthFormat = stencilBits > 0  ? GL_DEPTH24_STENCIL8
                         : depthBits > 24 ? GL_DEPTH_COMPONENT32F
                         : depthBits > 16 ? GL_DEPTH_COMPONENT24
                         : depthBits > 0  ? GL_DEPTH_COMPONENT16
                                          : GL_NONE;
    // A driver that can keep rows top first keeps its windows' rows so, and their colour mostly blue first. Should a
    // window differ, a copy from a target laid out this way is still right, only slower.
    static const bool kCanTurn = Offers("GL_MESA_framebuffer_flip_y");
    // The trial draw runs only where the extension is named. Both answers are found once, on the
    // first call.
    static const bool kCanSwap = Offers("GL_EXT_texture_format_BGRA8888") && CanDrawBlueFirst();
    // Without the extension, its parameter below may not even be queried, so only the depth format
    // is told.
    if (!kCanTurn) return layout;
    if (bound == 0) {
        layout.topFirst = true;
        layout.bgra = kCanSwap;
    } else {
        GLint turned = GL_FALSE;
        glGetFramebufferParameteriv(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, &turned);
        layout.topFirst = turned == GL_TRUE;
    }
    return layout;
}

GlPicture::GlPicture(int width, int height)
    : size_(width, height), texture_(width, height), target_(Generate<glGenFramebuffers, glDeleteFramebuffers>()) {
    texture_.Bind();
    // Replaces the linear filtering that `GlTexture` sets, so that texels are read back exactly as
    // drawn, with no blending between neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLint earlier = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Only the drawing side was changed, so only that is put back; the reading side is never
    // touched.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, earlier);
    if (!complete) throw Error("cannot draw into a picture of {} x {}", width, height);
}

GlFramebuffer::GlFramebuffer(int width, int height, GlLayout layout, int samples)
    : target_(width, height, layout, samples) {
    // Noted before binding, since `CopyBack` and the destructor both return to it. Nested
    // framebuffers must therefore be destroyed in the reverse order of their making.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &earlier_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.Name());
}

GlFramebuffer::~GlFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, earlier_);
}

Bitmap GlFramebuffer::Read() const {
    const glm::ivec2 size = target_.Size();
    Bitmap picture(size.x, size.y);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.Name());
    // GL refuses to read pixels straight from a target of several samples, so this serves only
    // targets without them. Rows of 4-byte pixels fit GL's default packing, with no padding
    // between them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    // GL hands over the bottom row first.
    const auto row = [&](int y) { return picture.bytes.data() + std::size_t{4} * size.x * y; };
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while row 2
    // stays; an empty picture does nothing.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

void GlFramebuffer::CopyBack() const {
    const glm::ivec2 size = target_.Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, earlier_);
    // Reads from the read binding, which the constructor pointed at this target and which must
    // still be so. Several samples are resolved into one on the way, for which GL wants both
    // rectangles alike. Only colour is copied, not depth.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Drawing goes on into this target until the object is destroyed.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.Name());
}

}  // namespace lantern
