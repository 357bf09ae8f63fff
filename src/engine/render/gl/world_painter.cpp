#include "engine/render/gl/world_painter.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"

namespace lantern {
namespace {

using Kind = MeshShader::Kind;
using Part = MeshBuffer::Part;

/// An outline is this share of the picture's height wide, and in close-ups at least this many units.
constexpr float kOutlineShare = 1.55F / 720;
constexpr float kThinnestOutline = 0.011F;
/// The solid meshes go to the rasteriser in handfuls of this many objects, so that it fills in the near ones while the
/// far ones are still being sent. Much smaller handfuls cost more than they save: each wakes every one of its threads.
/// So a last handful of less than half as many goes with the one before it.
constexpr int kSolidsPerFlush = 12;
/// Kept halos are drawn again in squares of this many pixels.
constexpr int kUnbakedCell = 16;

/// None for the shadings that blend.
std::optional<Kind> SolidKind(Shading shading) {
    switch (shading) {
        case Shading::Toon: return Kind::Toon;
        case Shading::Outline: return Kind::Outline;
        case Shading::Plain: return Kind::Plain;
        case Shading::Unlit: return Kind::Flat;
        default: return std::nullopt;
    }
}

/// Adds the corners of a box in the world around a joint's box, posed, widened on every side by `margin`.
void AddCorners(const DrawItem& item, const MeshBuffer::JointBox& box, float margin, std::vector<Vec3>& points) {
    const auto& rows = item.rows;
    const int first = 3 * std::clamp(box.joint, 0, item.jointCount - 1);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 at(corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                           corner & 4 ? box.high.z : box.low.z, 1);
        const Vec3 world(glm::dot(rows[first], at), glm::dot(rows[first + 1], at), glm::dot(rows[first + 2], at));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    low -= margin;
    high += margin;
    for (int corner = 0; corner < 8; ++corner) {
        points.emplace_back(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    }
}

/// Where a halo's box lands on the screen, if it does; `points` is room to work in, left empty.
std::optional<PixelBox> HaloOnScreen(const DrawItem& item, const MeshBuffer::JointBox& box, const Mat4& viewProjection,
                                     glm::ivec2 size, std::vector<Vec3>& points) {
    AddCorners(item, box, 0, points);
    const auto onScreen = DrawList::ScreenBox(viewProjection, size, points);
    points.clear();
    return onScreen;
}

}  // namespace

void WorldPainter::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WorldPainter::Paint(const Camera& camera, glm::ivec2 size, std::optional<Color> clearTo,
                         const std::vector<DrawList::Drawable>* drawables, Underlay* owing) {
    buffers_.DropUnused();
    copied_ = 0;
    drawnOver_.clear();
    DrawList list(camera, size, buffers_, drawables);
    if (list.items.empty() && list.particleSystems.empty()) {
        if (clearTo) Clear(*clearTo);
        return;
    }
    if (owing) {
        owing->Settle();
        owing->owed.clear();
    }
    std::ranges::stable_sort(list.items, {}, &DrawItem::distance);

    const Light fallback;
    const Ref<Light> running = Light::Current();
    const Light& light = running ? *running : fallback;
    const Vec3 toSun = running ? -light.Owner().Forward() : list.eyeRotation * Normalized({-0.5F, 0.7F, -0.6F});
    view_ = {list.viewProjection,
             list.eyeRotation * -kForward,
             toSun,
             light.color,
             light.ambient,
             kOutlineShare * static_cast<float>(size.y)};

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const bool shadows = light.shadows == LightShadows::Hard;
    if (!list.particleSystems.empty() && !particles_) particles_.emplace();
    const auto markDrawnOver = [&](bool copied) {
        MarkDrawnOver(list, size, copied, shadows);
        if (!list.particleSystems.empty()) {
            particles_->Gather(list.particleSystems, list.viewProjection, list.eyeRotation, size, drawnOver_);
        }
        Unbake(size);
        return drawnOver_;
    };
    const StillBackdrop::Painters painters{
        [this](const StillBackdrop::Items& items) { PaintSolids(items); },
        [this](const StillBackdrop::Items& items) { PaintHalos(items); },
        [&] { return markDrawnOver(true); },
        [&](const StillBackdrop::Items& items) { return HalosCells(list, size, items); },
    };
    const bool copied =
        clearTo && backdrop_.CopyIn(list, std::as_bytes(std::span(&view_, 1)), *clearTo, size, painters);
    if (copied) {
        // Where something is drawn in front of a kept halo, it goes in again over that.
        backdrop_.CopyBare(unbaked_);
    } else {
        if (clearTo) Clear(*clearTo);
        glClear(GL_DEPTH_BUFFER_BIT);
        markDrawnOver(false);
    }
    StillBackdrop::Items solids;
    for (const DrawItem& item : list.items) {
        if (!copied || !backdrop_.Holds(item)) solids.push_back(&item);
    }
    copied_ = list.items.size() - solids.size();
    PaintSolids(solids);
    // The solid meshes are the bulk of the picture: a rasteriser that works on its own threads can fill them in while
    // the rest is still being sent.
    glFlush();

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (shadows) PaintShadows(list, light.shadowColor);

    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintSeeThrough(list, copied);
    if (!list.particleSystems.empty()) particles_->Paint(list.viewProjection);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (shared_) GlPipeline::Unbind();
}

void WorldPainter::Prepare() {
    // One point three times over: a triangle without area.
    Mesh point;
    point.vertices.assign(3, Vec3(0));
    point.triangles = {0, 1, 2};
    const MeshBuffer buffer(point);
    DrawItem item{};
    item.buffer = &buffer;
    item.pixelsPerUnit = 1;
    item.jointCount = 1;
    item.rows[0] = {1, 0, 0, 0};
    item.rows[1] = {0, 1, 0, 0};
    item.rows[2] = {0, 0, 1, 0};
    view_ = {Mat4(1), -kForward, kUp, kWhite, kBlack, 1};

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (const Kind kind : {Kind::Toon, Kind::Outline, Kind::Plain, Kind::Flat}) {
        Use(kind, item, kWhite);
        glCullFace(kind == Kind::Outline ? GL_FRONT : GL_BACK);
        buffer.Draw(Part::Solid);
    }
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MIN);
    Use(Kind::Shadow, item, kBlack);
    buffer.Draw(Part::Solid);
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Of what is seen through, the title shows only glows; a see-through flat mesh has its code built when one is
    // first drawn.
    Use(Kind::Glow, item, kWhite);
    buffer.Draw(Part::Solid);
    if (!particles_) particles_.emplace();
    particles_->Prepare();

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glFrontFace(GL_CCW);
    glUseProgram(0);
    if (shared_) GlPipeline::Unbind();
}

std::optional<Underlay> WorldPainter::Kept() const {
    if (copied_ == 0) return std::nullopt;
    return Underlay{backdrop_.Picture(), backdrop_.Serial(), drawnOver_, backdrop_.Owed()};
}

void WorldPainter::MarkDrawnOver(const DrawList& list, glm::ivec2 size, bool copied, bool shadows) {
    drawnOver_.clear();
    keptHalos_.clear();
    std::vector<Vec3> points;
    const auto mark = [&] {
        if (const auto box = DrawList::ScreenBox(list.viewProjection, size, points)) drawnOver_.push_back(*box);
        points.clear();
    };
    const auto add = [&](const DrawItem& item, const MeshBuffer::JointBox& box, float margin) {
        AddCorners(item, box, margin, points);
    };
    for (const DrawItem& item : list.items) {
        const bool seeThrough = std::ranges::any_of(
            item.renderer->materials, [](const Material& material) { return !SolidKind(material.shading); });
        const float outline = std::max(view_.outlinePixels / item.pixelsPerUnit, kThinnestOutline);
        const bool held = copied && backdrop_.Holds(item);
        if (!held || seeThrough) {
            for (const MeshBuffer::JointBox& box : item.buffer->jointBoxes) add(item, box, outline);
            mark();
        }
        // Kept with the scenery, unless something comes in front of them. Kept scenery is never posed, so its halos
        // keep to their boxes.
        if (held && item.buffer->HasHalo()) {
            const auto& haloBoxes = item.buffer->haloBoxes;
            for (int box = 0; box < static_cast<int>(haloBoxes.size()); ++box) {
                if (const auto onScreen = HaloOnScreen(item, haloBoxes[box], list.viewProjection, size, points))
                    keptHalos_.push_back({&item, box, *onScreen});
            }
        }
        if (!shadows || !item.shadowBuffer) continue;
        for (const MeshBuffer::JointBox& box : item.shadowBuffer->jointBoxes) add(item, box, 0);
        // Pressed onto the ground as the shadow shader does it.
        for (Vec3& point : points) {
            point.y = std::max(point.y, 0.0F);
            point -= view_.toSun * point.y / std::max(view_.toSun.y, 0.2F);
            point.y = 0.04F;
        }
        mark();
    }
}

std::vector<PixelBox> WorldPainter::HalosCells(const DrawList& list, glm::ivec2 size,
                                               const StillBackdrop::Items& items) {
    // Halos are drawn again in whole cells of those that their boxes touch.
    CellGrid grid{size, kUnbakedCell};
    std::vector<Vec3> points;
    for (const DrawItem* item : items) {
        for (const MeshBuffer::JointBox& box : item->buffer->haloBoxes) {
            if (const auto onScreen = HaloOnScreen(*item, box, list.viewProjection, size, points)) grid.Mark(*onScreen);
        }
    }
    return grid.Boxes();
}

void WorldPainter::Unbake(glm::ivec2 size) {
    CellGrid grid{size, kUnbakedCell};
    // Only where both lie: elsewhere the kept picture already shows the halo as it is to be seen.
    for (const KeptHalo& halo : keptHalos_) {
        for (const PixelBox& box : drawnOver_) grid.Mark(box.Intersect(halo.onScreen));
    }
    // Apart from each other, so that no halo goes in twice.
    unbaked_ = grid.Boxes();
    drawnOver_.insert(drawnOver_.end(), unbaked_.begin(), unbaked_.end());
}

void WorldPainter::PaintHalos(const StillBackdrop::Items& items) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Use(Kind::Glow, **item, (*item)->renderer->color);
        (*item)->buffer->Draw(Part::Halo);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void WorldPainter::PaintSolids(const StillBackdrop::Items& items) {
    const auto count = static_cast<int>(items.size());
    const auto paint = [&](int first, int end, bool outlines) {
        // An outline is the inside of a slightly larger copy.
        glCullFace(outlines ? GL_FRONT : GL_BACK);
        for (int index = first; index < end; ++index) {
            const DrawItem* item = items[index];
            for (const Material& material : item->renderer->materials) {
                const auto kind = SolidKind(material.shading);
                if (!kind || (kind == Kind::Outline) != outlines) continue;
                Use(*kind, *item, material.color * item->renderer->color);
                item->buffer->Draw(outlines ? Part::Body : Part::Solid);
            }
        }
    };
    // Each handful's outlines go after all of its bodies: the rasteriser keeps a copy of its state for every change
    // of program until the frame is drawn, and a body and an outline took turns for each figure. The picture is the
    // same, since every solid is drawn with its depths and hides what lies behind it in either order, but for two
    // pixels of exactly the same depth, where the one drawn first stays.
    for (int first = 0; first < count;) {
        // A handful ends before every twelfth item, the first after eleven.
        int end = std::min(count, (first + 1) / kSolidsPerFlush * kSolidsPerFlush + kSolidsPerFlush - 1);
        if (count - end <= kSolidsPerFlush / 2) end = count;
        if (first > 0) glFlush();
        paint(first, end, false);
        paint(first, end, true);
        first = end;
    }
    glCullFace(GL_BACK);
}

void WorldPainter::PaintShadows(const DrawList& list, Color color) {
    // Taking the darker of two colours lets shadows overlap without a stencil.
    glBlendEquation(GL_MIN);
    for (const DrawItem& item : list.items) {
        if (!item.shadowBuffer) continue;
        Use(Kind::Shadow, item, color.WithAlpha(1));
        item.shadowBuffer->Draw(Part::Body);
    }
    glBlendEquation(GL_FUNC_ADD);
}

void WorldPainter::PaintSeeThrough(const DrawList& list, bool copied) {
    for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
        for (const Material& material : item->renderer->materials) {
            if (SolidKind(material.shading)) continue;
            Use(material.shading == Shading::Additive ? Kind::Glow : Kind::Flat, *item,
                material.color * item->renderer->color);
            item->buffer->Draw(Part::Solid);
        }
        if (!item->buffer->HasHalo()) continue;
        Use(Kind::Glow, *item, item->renderer->color);
        if (!copied || !backdrop_.Holds(*item)) {
            item->buffer->Draw(Part::Halo);
            continue;
        }
        // Each box takes only the halos that reach into it: the scissor would cut away all of the others, but a
        // rasteriser still works through every one of their vertices and triangles first.
        glEnable(GL_SCISSOR_TEST);
        std::vector<int> reaching;
        for (const PixelBox& box : unbaked_) {
            reaching.clear();
            for (const KeptHalo& halo : keptHalos_) {
                if (halo.item == &*item && !halo.onScreen.Intersect(box).IsEmpty()) reaching.push_back(halo.haloBox);
            }
            if (reaching.empty()) continue;
            glScissor(box.low.x, box.low.y, box.high.x - box.low.x, box.high.y - box.low.y);
            item->buffer->DrawHalos(reaching);
        }
        glDisable(GL_SCISSOR_TEST);
    }
}

void WorldPainter::Use(Kind kind, const DrawItem& item, Color tint) {
    auto found = shaders_.find(kind);
    if (found == shaders_.end()) {
        if (sharePrograms_ && MeshShader::PassesColourOn(kind)) {
            // A driver may offer pipelines and still refuse a program of one stage; it then keeps linked programs.
            try {
                if (!shared_) shared_ = MeshShader::Share();
                found = shaders_.try_emplace(kind, kind, &*shared_).first;
            } catch (const Error& refused) {
                LogWarning("meshes keep programs of their own: {}", refused.what());
                sharePrograms_ = false;
                GlPipeline::Unbind();
                shaders_.clear();
                shared_.reset();
            }
        }
        if (found == shaders_.end()) found = shaders_.try_emplace(kind, kind).first;
    }
    const MeshShader& shader = found->second;
    shader.Use();
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(shader.viewProjection, 1, GL_FALSE, &view_.viewProjection[0][0]);
    glUniform4fv(shader.rows, 3 * item.jointCount, &item.rows[0][0]);
    glUniform4f(shader.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform3fv(shader.toSun, 1, &view_.toSun[0]);
    glUniform3fv(shader.toEye, 1, &view_.toEye[0]);
    glUniform3f(shader.sun, view_.sun.r, view_.sun.g, view_.sun.b);
    glUniform3f(shader.ambient, view_.ambient.r, view_.ambient.g, view_.ambient.b);
    glUniform1f(shader.outlineWidth, std::max(view_.outlinePixels / item.pixelsPerUnit, kThinnestOutline));
    glUniform1i(shader.jointed, item.jointCount > 1 ? 1 : 0);
}

}  // namespace lantern
