/*
 * Decides for each frame whether scenery that has not changed can be copied from a stored picture
 * instead of being drawn. `CopyIn` compares the bytes of the view and of each item's look with
 * those of the frame before, redraws the picture when its contents no longer serve, and copies it
 * into the bound target. The first copies to a new kind of target are timed, and `Judge` records
 * whether copying pays there. `Draw` has `PackBare` save the colours between solids and halos, so
 * that `CopyBare` can later put them back. An empty `held_` means that there is no picture to use,
 * whatever the targets still contain.
 */
#include "engine/render/gl/still_backdrop.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/log.h"
#include "engine/render/atlas_skyline.h"

namespace lantern {
namespace {

// Looks are compared byte by byte, so a value has to be plain data without padding: a pointer
// inside would be compared by address and not by what it points to.
template <class Value>
void Append(std::vector<std::byte>& look, const Value& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    look.insert(look.end(), bytes.begin(), bytes.end());
}

/// Everything of an item's own that its solid pixels depend on; empty when it has none.
std::vector<std::byte> LookOf(const DrawItem& item) {
    std::vector<std::byte> look;
    for (const Material& material : item.renderer->materials) {
        if (material.shading == Shading::Transparent || material.shading == Shading::Additive) continue;
        Append(look, material.shading);
        // The product is stored, so a change to either the material's or the renderer's colour
        // counts as a new look.
        Append(look, material.color * item.renderer->color);
    }
    if (look.empty()) return look;
    // The halos come with the picture, in the renderer's own colour.
    if (item.buffer->HasHalo()) Append(look, item.renderer->color);
    Append(look, item.buffer->serial);
    Append(look, item.pixelsPerUnit);
    Append(look, item.mirrored);
    Append(look, item.jointCount);
    for (int row = 0; row < 3 * item.jointCount; ++row) Append(look, item.rows[row]);
    return look;
}

// GL only queues commands. The first wait keeps earlier work out of the measurement, and the
// second makes sure that the work itself has been done before the clock is read.
double FinishedTime(const std::function<void()>& work) {
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    work();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

StillBackdrop::StillBackdrop(Stopwatch stopwatch)
    : stopwatch_(stopwatch ? std::move(stopwatch) : Stopwatch(FinishedTime)) {}

// Each return of false leaves `held_` and `owed_` empty, so `Holds`, `Picture` and `Bare` agree
// with the caller that the whole list is to be drawn.
bool StillBackdrop::CopyIn(const DrawList& list, std::span<const std::byte> view, Color background, glm::ivec2 size,
                           const Painters& painters) {
    owed_.clear();
    Look fullView(view.begin(), view.end());
    Append(fullView, background);
    Append(fullView, size);
    // Stores this frame's view while comparing it with the last one. Background and size count as
    // part of it, since the picture is cleared to the one and made in the other. After any change
    // no item is still for this frame.
    const bool sameView = fullView == std::exchange(lastView_, fullView);

    Items still;
    std::vector<const MeshRenderer*> stillRenderers;
    int stillTriangles = 0;
    int unheldTriangles = 0;
    std::map<const MeshRenderer*, Look> looks;
    for (const DrawItem& item : list.items) {
        // Posed figures seldom hold still for long, and each time one moved again the picture would be redrawn.
        if (item.jointCount > 1) continue;
        Look look = LookOf(item);
        if (look.empty()) continue;
        const auto last = lastLooks_.find(item.renderer);
        if (sameView && last != lastLooks_.end() && last->second == look) {
            still.push_back(&item);
            stillRenderers.push_back(item.renderer);
            stillTriangles += item.buffer->SolidTriangles();
            // Counts the still triangles that the picture lacks, which later decides whether it is
            // worth drawing again.
            if (!Holds(item)) unheldTriangles += item.buffer->SolidTriangles();
        }
        looks.insert_or_assign(item.renderer, std::move(look));
    }
    // Replaced only after the loop, which still compares with the frame before. Renderers that
    // have left the list drop out here.
    lastLooks_ = std::move(looks);

    // The same renderers in the same order as last frame. With an unchanging scene, the first
    // frame records looks, the second finds still items, and the third finds the set stable and
    // draws the picture.
    const bool stable = stillRenderers == std::exchange(lastStill_, stillRenderers);
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // Framebuffer 0 is the window's own.
    const Place place{size, bound == 0};
    const GlLayout layout = GlLayout::OfBound();
    // A new scene or camera may have scenery that is worth keeping after all.
    if (!sameView) std::erase_if(verdicts_, [](const Verdict& verdict) { return verdict.slow; });
    // Only slow verdicts were dropped above, so a place found to be quick is not timed again when
    // the view changes.
    const auto verdict = std::ranges::find(verdicts_, place, &Verdict::place);
    const bool slow = verdict != verdicts_.end() && verdict->slow;
    if (refused_ || slow || stillTriangles < kTrianglesWorthKeeping || layout.depthFormat == GL_NONE) {
        held_.clear();
        // A refusal or a slow verdict will last, so the memory is given back. With merely too few
        // triangles, the targets stay for when the scenery comes to rest again.
        if (refused_ || slow) {
            target_.reset();
            bare_.reset();
        }
        return false;
    }
    // The picture holds as long as all in it are unchanged; what has come to rest since is drawn over it, until it
    // is worth drawing the picture again.
    const bool kept = !held_.empty() && target_ && target_->Size() == size && target_->Layout() == layout &&
                      std::ranges::all_of(held_, [&](const MeshRenderer* held) {
                          return std::ranges::find(stillRenderers, held) != stillRenderers.end();
                      });
    if (!kept) held_.clear();
    // With 2500 triangles newly at rest the old picture stays and those are drawn over it; with
    // 3500 it is drawn again, once the set is stable. Until then a picture that still holds goes
    // on being copied.
    if (!kept || unheldTriangles >= kTrianglesWorthKeeping) {
        // A picture redrawn each frame would cost more than it saves, so only a set that has stayed is drawn.
        if (!stable && !kept) return false;
        if (stable) {
            Prepare(size, layout);
            const auto draw = [&] { Draw(still, background, painters); };
            // A slow verdict has returned already, so one found here is quick and the drawing
            // needs no timing. `Prepare` ran before the stopwatch, so making the target does not
            // count as drawing time.
            if (verdict != verdicts_.end()) {
                draw();
            } else {
                drawMs_ = stopwatch_(draw);
                copyMs_.reset();
                copiesToTime_ = kCopiesTimed;
                timedAt_ = place;
            }
            // Has to be set before `depthsWanted` is called, which may ask `Holds` which items
            // still need drawing.
            held_ = stillRenderers;
        }
    }

    const std::vector<PixelBox> wanted = painters.depthsWanted();
    // Boxes that overlap are merged into cells, so no pixel is copied twice.
    CellGrid depths{size, kDepthCell};
    for (const PixelBox& box : wanted) depths.Mark(box);
    const std::vector<PixelBox> depthBoxes = depths.Boxes();
    // Times from different places cannot be compared. The timing is dropped without a verdict and
    // starts again when the picture is next drawn for a place that has none.
    if (copiesToTime_ > 0 && timedAt_ != place) copiesToTime_ = 0;
    // A timed copy takes all of the colours, which the frame needs in the end, wherever they are copied from.
    std::vector<PixelBox> colourBoxes{PixelBox{{0, 0}, size}};
    if (leaveColours_ && copiesToTime_ == 0) {
        CellGrid colours{size, Underlay::kOwedCell};
        for (const PixelBox& box : wanted) colours.Mark(box);
        colourBoxes = colours.Boxes();
        // Flipping the marks turns the copied cells into the ones left out, so `colourBoxes` and
        // `owed_` together cover the target exactly once.
        for (char& cell : colours.marked) cell = cell ? 0 : 1;
        owed_ = colours.Boxes();
    }
    // Clears errors left by earlier calls, so that the check after the copy sees only the copy's
    // own.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (copiesToTime_ > 0) {
        const double copyMs = stopwatch_([&] { Copy(colourBoxes, depthBoxes); });
        // The quickest copy counts: 4.0 ms and then 2.5 ms leave 2.5. The first has nothing to
        // compare with and stands as it is.
        copyMs_ = std::min(copyMs_.value_or(copyMs), copyMs);
        if (--copiesToTime_ == 0) Judge(place);
    } else {
        copyMs_.reset();
        Copy(colourBoxes, depthBoxes);
    }
    if (glGetError() != GL_NO_ERROR) {
        LogInfo(
            "the window keeps its depths in a form that cannot take a copy, so still scenery is drawn anew each "
            "frame");
        refused_ = true;
        held_.clear();
        owed_.clear();
        return false;
    }
    return true;
}

void StillBackdrop::Judge(const Place& place) {
    // This frame has its copy already; after a verdict of slow, the next ones are drawn whole.
    const bool slow = *copyMs_ >= drawMs_;
    if (slow) {
        LogInfo(
            "copying still scenery ({:.1f} ms) is no quicker than drawing it ({:.1f} ms) here, so it is drawn "
            "anew each frame",
            *copyMs_, drawMs_);
    }
    verdicts_.push_back({place, slow});
    copyMs_.reset();
}

void StillBackdrop::Copy(std::span<const PixelBox> colours, std::span<const PixelBox> depths) {
    CopyBoxes(target_->Name(), colours, GL_COLOR_BUFFER_BIT);
    // Stencils go along, though nothing uses them: a copy of only part of a pixel's depth and stencil is slower.
    const GLbitfield stencil = target_->Layout().depthFormat == GL_DEPTH24_STENCIL8 ? GL_STENCIL_BUFFER_BIT : 0;
    CopyBoxes(target_->Name(), depths, GL_DEPTH_BUFFER_BIT | stencil);
}

// Copies only where a box meets a part that was saved. The offset leads from the frame to the
// packed place: for a part at (100, 40) stored at (0, 10) it is (100, 30), so pixel (110, 45) is
// read from (10, 15).
void StillBackdrop::CopyBare(std::span<const PixelBox> boxes) const {
    const GlStoredTarget* bare = Bare();
    if (!bare) return;
    std::vector<PixelBox> inside;
    for (const BarePart& part : bareParts_) {
        inside.clear();
        for (const PixelBox& box : boxes) {
            if (const PixelBox common = box.Intersect(part.inPicture); !common.IsEmpty()) inside.push_back(common);
        }
        CopyBoxes(bare->Name(), inside, GL_COLOR_BUFFER_BIT, part.inPicture.low - part.at);
    }
}

bool StillBackdrop::Holds(const DrawItem& item) const {
    return std::ranges::find(held_, item.renderer) != held_.end();
}

void StillBackdrop::Prepare(glm::ivec2 size, const GlLayout& layout) {
    // GL copies depths only between equal formats, so the picture takes the layout of the target
    // that it will be copied into.
    if (!target_ || target_->Size() != size || target_->Layout() != layout) target_.emplace(size.x, size.y, layout);
}

void StillBackdrop::Draw(const Items& still, Color background, const Painters& painters) {
    GLint earlier = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->Name());
    // Lets users of the picture notice that its contents have changed although the target is the
    // same.
    ++serial_;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    painters.solids(still);

    Items glowing;
    std::ranges::copy_if(still, std::back_inserter(glowing),
                         [](const DrawItem* item) { return item->buffer->HasHalo(); });
    // Has to come after the solids and before the halos, since it saves the colours that the halos
    // are about to cover. Without halos it gets no boxes and drops the old copy.
    PackBare(glowing.empty()       ? std::vector<PixelBox>{}
             : painters.halosCells ? painters.halosCells(glowing)
                                   : std::vector{PixelBox{{0, 0}, target_->Size()}});
    if (!glowing.empty()) painters.halos(glowing);
    glBindFramebuffer(GL_FRAMEBUFFER, earlier);
}

StillBackdrop::Packing StillBackdrop::Pack(std::vector<PixelBox> boxes) {
    Packing packing;
    if (boxes.empty()) return packing;
    PixelBox span = boxes.front();
    for (const PixelBox& box : boxes) span = {glm::min(span.low, box.low), glm::max(span.high, box.high)};
    // Tallest first packs closest.
    std::ranges::stable_sort(boxes, std::greater{}, [](const PixelBox& box) { return box.high.y - box.low.y; });
    // Two boxes of 10 by 10 in opposite corners of a 100 by 100 span need only 10 rows side by
    // side, where the span takes 100.
    AtlasSkyline packed(span.high.x - span.low.x);
    for (const PixelBox& box : boxes) {
        const std::optional<glm::ivec2> at = packed.Place(box.high - box.low, span.high.y - span.low.y);
        if (!at) break;
        packing.parts.push_back({box, *at});
    }
    packing.size = {span.high.x - span.low.x, packed.Top()};
    // Some box found no room within the span's height, so all keep their places relative to the
    // span's corner. As they lie apart, they cannot overlap there.
    if (packing.parts.size() < boxes.size()) {
        packing.parts.clear();
        for (const PixelBox& box : boxes) packing.parts.push_back({box, box.low - span.low});
        packing.size = span.high - span.low;
    }
    return packing;
}

void StillBackdrop::PackBare(std::vector<PixelBox> boxes) {
    const PixelBox whole{{0, 0}, target_->Size()};
    // Parts outside the picture have no colours to save, and a box that clipping leaves empty must
    // not reach `Pack`.
    for (PixelBox& box : boxes) box = box.Intersect(whole);
    std::erase_if(boxes, [](const PixelBox& box) { return box.IsEmpty(); });
    bareParts_.clear();
    if (boxes.empty()) {
        bare_.reset();
        return;
    }
    Packing packing = Pack(std::move(boxes));
    bareParts_ = std::move(packing.parts);
    const glm::ivec2 size = packing.size;
    const GlLayout& layout = target_->Layout();
    const GlLayout bareLayout{GL_NONE, layout.bgra, layout.topFirst};
    // One that is large enough serves again, rather than a new one each time the halos move a little.
    if (!bare_ || glm::any(glm::lessThan(bare_->Size(), size)) || bare_->Layout() != bareLayout) {
        bare_.reset();
        bare_.emplace(size.x, size.y, bareLayout);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bare_->Name());
    for (const BarePart& part : bareParts_) {
        const PixelBox& from = part.inPicture;
        const glm::ivec2 to = part.at + (from.high - from.low);
        glBlitFramebuffer(from.low.x, from.low.y, from.high.x, from.high.y, part.at.x, part.at.y, to.x, to.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The blits bound other targets for reading and drawing; the halos that `Draw` paints next
    // belong in the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, target_->Name());
}

}  // namespace lantern
