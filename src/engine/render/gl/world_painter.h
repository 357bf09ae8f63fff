#pragma once

#include <optional>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/mesh_shader.h"
#include "engine/render/gl/particle_painter.h"
#include "engine/render/gl/still_backdrop.h"

namespace lantern {

/// Draws what a camera sees: solid meshes, their shadows, see-through meshes from the back, then particles.
/// It leaves depth testing, culling and blending off.
class WorldPainter {
public:
    /// The stopwatch times copies of still scenery against drawing it. Where the driver puts programs together in
    /// pipelines, the kinds of mesh that pass their colour on share their programs.
    explicit WorldPainter(StillBackdrop::Stopwatch stopwatch = {}, bool sharePrograms = GlPipeline::Offered())
        : sharePrograms_(sharePrograms), backdrop_(std::move(stopwatch)) {}

    /// Fills the bound target with a colour.
    static void Clear(Color color);

    /// Draws with each program in the states that `Paint` draws it with, but nothing that covers a pixel: a driver may
    /// build a program's code only when it first draws with it, which is then done here. It leaves the bound
    /// target's contents, and the state that it changes, as they were in a new context.
    void Prepare();

    /// With `clearTo`, the target is first filled with that colour, unless still scenery is copied in over all of it.
    /// What the camera sees is taken from `drawables` when they are given, else from the scene. Where the target
    /// still owes colours of `owing`, they are copied in, and forgotten, before anything is drawn over them.
    void Paint(const Camera& camera, glm::ivec2 size, std::optional<Color> clearTo = std::nullopt,
               const std::vector<DrawList::Drawable>* drawables = nullptr, Underlay* owing = nullptr);

    /// Whether still scenery's colours are copied in only where something is drawn over them; the rest is then owed
    /// (`Underlay::owed`) to whatever lays the interface over the frame, which covers much of it with copies anyway.
    void LeaveColours(bool leave) { backdrop_.LeaveColours(leave); }

    /// Meshes readied for the next `Paint`s, which upload those that they draw in place of cutting them; the rest go
    /// with `ForgetExpected`.
    void Expect(ReadiedMeshes meshes) { buffers_.Expect(std::move(meshes)); }
    void ForgetExpected() { buffers_.ForgetExpected(); }
    MeshBuffers::Made MeshesMade() const { return buffers_.MadeSoFar(); }

    /// How many meshes of the last frame were copied in with the still scenery.
    std::size_t CopiedMeshes() const { return copied_; }
    /// Boxes that hold all that the last `Paint` drew besides still scenery that it copied in.
    const std::vector<PixelBox>& DrawnOver() const { return drawnOver_; }
    /// The still scenery that the last `Paint` copied in, with those boxes; none when it copied none.
    std::optional<Underlay> Kept() const;
    const StillBackdrop& Backdrop() const { return backdrop_; }

private:
    /// What every mesh of one view is drawn with.
    struct View {
        Mat4 viewProjection;
        Vec3 toEye;
        Vec3 toSun;
        Color sun;
        Color ambient;
        float outlinePixels;
    };

    void MarkDrawnOver(const DrawList& list, glm::ivec2 size, bool copied, bool shadows);
    void PaintSolids(const StillBackdrop::Items& items);
    void PaintShadows(const DrawList& list, Color color);
    void PaintSeeThrough(const DrawList& list, bool copied);
    /// The halos of kept scenery, which come with it, in the order that they are drawn.
    void PaintHalos(const StillBackdrop::Items& items);
    /// The boxes of the frame within which the halos of these kept items are ever drawn again.
    static std::vector<PixelBox> HalosCells(const DrawList& list, glm::ivec2 size, const StillBackdrop::Items& items);
    /// Takes the kept halos out of the scenery again where anything is drawn over them.
    void Unbake(glm::ivec2 size);
    void Use(MeshShader::Kind kind, const DrawItem& item, Color tint);

    View view_{};
    MeshBuffers buffers_;
    /// Each is compiled when it is first needed.
    std::map<MeshShader::Kind, MeshShader> shaders_;
    bool sharePrograms_;
    std::optional<MeshShader::Shared> shared_;
    std::optional<ParticlePainter> particles_;
    StillBackdrop backdrop_;
    std::size_t copied_ = 0;
    std::vector<PixelBox> drawnOver_;
    /// A box on screen around some of a kept item's halos: those in one of its mesh's `haloBoxes`.
    struct KeptHalo {
        const DrawItem* item = nullptr;
        int haloBox = 0;
        PixelBox onScreen;
    };
    /// Boxes around the kept scenery's halos, and the boxes in which they are drawn again this frame.
    std::vector<KeptHalo> keptHalos_;
    std::vector<PixelBox> unbaked_;
};

}  // namespace lantern
