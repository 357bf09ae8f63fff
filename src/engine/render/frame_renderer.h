#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/ui/paint/quad_batch.h"

namespace lantern {

/// Draws the current scene: its cameras in order, then its interface. It owns everything that lives on
/// the graphics card, so a GL ES 3 context must be current for as long as it exists.
class FrameRenderer {
public:
    /// How long some work takes, in milliseconds, once everything sent before it is done.
    using Stopwatch = std::function<double(const std::function<void()>& work)>;

    /// The stopwatch times copies of still scenery against drawing it; by default, the wall clock does.
    explicit FrameRenderer(Stopwatch stopwatch = {});
    ~FrameRenderer();

    /// Draws at `Screen::pixels` into the bound framebuffer, which needs a depth buffer.
    void Draw();
    /// Draws the same picture off screen and hands it back.
    Bitmap Capture();
    /// Draws with every program that a frame of `size` pixels is likely to need, in the states that it draws with,
    /// but covers no pixel: a driver may build a program's code only when it first draws with it. Meanwhile the
    /// scene is not looked at, so another thread may be loading it. The state is left as in a new context.
    void Prepare(glm::ivec2 size);
    /// Lets the driver drop what it keeps for compiling shaders, once the renderer has made its programs: a few MB
    /// that a driver would otherwise hold for as long as the context lives. Should another program be made later,
    /// the driver takes it up again.
    static void ReleaseCompiler();

    /// Rasterises the pictures and glyphs of the interface as it stands, which takes a good part of a first frame,
    /// with no GL: another thread may hold the context meanwhile. Given to `Expect`, the next frame draws them as it
    /// would have drawn them itself.
    static QuadBatch::Foresight Foresee();
    void Expect(QuadBatch::Foresight pictures);

    /// The meshes that the next frame will cut from models, which take a good part of a first frame.
    class Meshes {
    public:
        Meshes();
        ~Meshes();
        Meshes(Meshes&&) noexcept;
        Meshes& operator=(Meshes&&) noexcept;

        /// Cuts them as the frame would. It reads nothing of the scene and needs no GL, so that any thread may do it
        /// while the scene runs on.
        void Cut();

    private:
        friend class FrameRenderer;
        struct Cuts;
        std::unique_ptr<Cuts> cuts_;
    };
    /// Which meshes the next frame will cut, and where they stand, told from the scene as it stands on the thread that
    /// runs it. Once they are cut and given to `Expect`, the next frame uploads those that it draws in place of
    /// cutting them; whatever it draws that is not among them, it cuts as ever, and the rest are let go with it.
    static Meshes ForeseeMeshes();
    void Expect(Meshes meshes);
    /// How many of the meshes that it uploaded were handed to `Expect`, and how many it cut, or took from a renderer,
    /// as it drew them.
    struct MadeMeshes {
        int handed = 0;
        int here = 0;
    };
    MadeMeshes MeshesMadeSoFar() const;

private:
    struct Painters;
    std::unique_ptr<Painters> painters_;
};

}  // namespace lantern
