#include "engine/render/frame_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_foresight.h"
#include "engine/render/gl/world_painter.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/screen.h"
#include "engine/ui/ui_painter.h"

namespace lantern {

struct FrameRenderer::Painters {
    explicit Painters(StillBackdrop::Stopwatch stopwatch) : world(std::move(stopwatch)) {}

    WorldPainter world;
    UiPainter ui;
};

FrameRenderer::FrameRenderer(Stopwatch stopwatch) : painters_(std::make_unique<Painters>(std::move(stopwatch))) {
    // Kept scenery's colours go in only where the world draws over them: the interface copies in the rest, much of it
    // as its own tiles over a copy of the scenery.
    painters_->world.LeaveColours(true);
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw() {
    const glm::ivec2 size = Screen::Current().pixels;
    const auto cameras = Camera::All();
    std::optional<GlFramebuffer> multisampled;
    if (const int samples = QualitySettings::Current().antiAliasing; samples > 0) {
        multisampled.emplace(size.x, size.y, samples);
    }
    if (cameras.empty() || !cameras.front()->clears) WorldPainter::Clear(kBlack);
    // Where the frame is still a copy of kept scenery, the interface over it can be kept over a copy too.
    std::optional<Underlay> underlay;
    // Every camera looks through the same scene, which is walked once.
    const auto drawables = cameras.empty() ? std::vector<DrawList::Drawable>() : DrawList::Gather();
    for (const auto& camera : cameras) {
        std::optional<Color> clearTo;
        if (camera->clears) clearTo = camera->background.WithAlpha(1);
        // Still scenery cannot be copied into a target of several samples a pixel.
        if (clearTo && multisampled) WorldPainter::Clear(*std::exchange(clearTo, std::nullopt));
        painters_->world.Paint(*camera, size, clearTo, &drawables, underlay && !camera->clears ? &*underlay : nullptr);
        if (camera->clears) {
            underlay = painters_->world.Kept();
        } else if (underlay) {
            const auto& drawn = painters_->world.DrawnOver();
            underlay->drawnOver.insert(underlay->drawnOver.end(), drawn.begin(), drawn.end());
        }
    }
    if (multisampled) multisampled->CopyBack();
    multisampled.reset();
    // The rasteriser fills in the rest of the world while the HUD is laid out and sent.
    glFlush();

    glViewport(0, 0, size.x, size.y);
    painters_->ui.Draw(underlay ? &*underlay : nullptr);
    painters_->world.ForgetExpected();
}

void FrameRenderer::Prepare(glm::ivec2 size) {
    painters_->world.Prepare();
    painters_->ui.Prepare(size);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void FrameRenderer::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

QuadBatch::Foresight FrameRenderer::Foresee() {
    return UiPainter::Foresee();
}

void FrameRenderer::Expect(QuadBatch::Foresight pictures) {
    painters_->ui.Expect(std::move(pictures));
}

struct FrameRenderer::Meshes::Cuts {
    MeshForesight foresight;
    ReadiedMeshes readied;
};

FrameRenderer::Meshes::Meshes() = default;
FrameRenderer::Meshes::~Meshes() = default;
FrameRenderer::Meshes::Meshes(Meshes&&) noexcept = default;
FrameRenderer::Meshes& FrameRenderer::Meshes::operator=(Meshes&&) noexcept = default;

void FrameRenderer::Meshes::Cut() {
    if (cuts_) cuts_->readied = cuts_->foresight.Cut();
}

FrameRenderer::Meshes FrameRenderer::ForeseeMeshes() {
    Meshes meshes;
    meshes.cuts_ = std::make_unique<Meshes::Cuts>(Meshes::Cuts{MeshForesight::Of(Screen::Current().pixels), {}});
    return meshes;
}

void FrameRenderer::Expect(Meshes meshes) {
    if (meshes.cuts_) painters_->world.Expect(std::move(meshes.cuts_->readied));
}

FrameRenderer::MadeMeshes FrameRenderer::MeshesMadeSoFar() const {
    const auto made = painters_->world.MeshesMade();
    return {made.handed, made.here};
}

Bitmap FrameRenderer::Capture() {
    const glm::ivec2 size = Screen::Current().pixels;
    const GlFramebuffer target(size.x, size.y);
    Draw();
    return target.Read();
}

}  // namespace lantern
