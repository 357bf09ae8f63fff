#include "engine/render/gl/still_backdrop.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lantern {
namespace {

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
        Append(look, material.color * item.renderer->color);
    }
    if (look.empty()) return look;
    Append(look, item.buffer->serial);
    Append(look, item.pixelsPerUnit);
    Append(look, item.mirrored);
    Append(look, item.jointCount);
    for (int row = 0; row < 3 * item.jointCount; ++row) Append(look, item.rows[row]);
    return look;
}

}  // namespace

bool StillBackdrop::CopyIn(const DrawList& list, std::span<const std::byte> view, Color background, glm::ivec2 size,
                           const std::function<void(const Items&)>& paint) {
    Look fullView(view.begin(), view.end());
    Append(fullView, background);
    Append(fullView, size);
    const bool sameView = fullView == std::exchange(lastView_, fullView);

    Items still;
    std::vector<const MeshRenderer*> stillRenderers;
    int stillTriangles = 0;
    std::map<const MeshRenderer*, Look> looks;
    for (const DrawItem& item : list.items) {
        Look look = LookOf(item);
        if (look.empty()) continue;
        const auto last = lastLooks_.find(item.renderer);
        if (sameView && last != lastLooks_.end() && last->second == look) {
            still.push_back(&item);
            stillRenderers.push_back(item.renderer);
            stillTriangles += item.buffer->SolidTriangles();
        }
        looks.insert_or_assign(item.renderer, std::move(look));
    }
    lastLooks_ = std::move(looks);

    const bool stable = stillRenderers == std::exchange(lastStill_, stillRenderers);
    if (refused_ || stillTriangles < kTrianglesWorthKeeping) {
        held_.clear();
        return false;
    }
    const bool kept = target_ && target_->Size() == size && held_ == stillRenderers &&
                      target_->DepthFormat() == GlStoredTarget::BoundDepthFormat();
    if (!kept) {
        // A picture redrawn each frame would cost more than it saves, so only a set that has stayed is drawn.
        held_.clear();
        if (!stable) return false;
        Draw(still, background, size, paint);
        held_ = stillRenderers;
    }

    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    if (glGetError() == GL_NO_ERROR) return true;
    LogInfo("the window keeps its depths in a form that cannot take a copy, so still scenery is drawn anew each frame");
    refused_ = true;
    held_.clear();
    return false;
}

bool StillBackdrop::Holds(const DrawItem& item) const {
    return std::ranges::find(held_, item.renderer) != held_.end();
}

void StillBackdrop::Draw(const Items& still, Color background, glm::ivec2 size,
                         const std::function<void(const Items&)>& paint) {
    const GLenum depthFormat = GlStoredTarget::BoundDepthFormat();
    if (!target_ || target_->Size() != size || target_->DepthFormat() != depthFormat)
        target_.emplace(size.x, size.y, depthFormat);
    GLint earlier = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->Name());
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    paint(still);
    glBindFramebuffer(GL_FRAMEBUFFER, earlier);
}

}  // namespace lantern
