/*
 * Copies boxes of pixels between framebuffers, and gathers arbitrary boxes into few that do not
 * overlap. `Mark` sets the grid cells that a box touches, and `Boxes` joins marked cells into
 * rectangles in pixels.
 */
#include "engine/render/gl/underlay.h"

#include <map>

namespace lantern {

// Writes to whatever is bound for drawing and restores the binding for reading. `fromCorner` is
// the point of the target that matches the source's (0, 0).
void CopyBoxes(GLuint from, std::span<const PixelBox> boxes, GLbitfield buffers, glm::ivec2 fromCorner) {
    if (boxes.empty()) return;
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    for (const PixelBox& box : boxes) {
        const glm::ivec2 low = box.low - fromCorner;
        const glm::ivec2 high = box.high - fromCorner;
        glBlitFramebuffer(low.x, low.y, high.x, high.y, box.low.x, box.low.y, box.high.x, box.high.y, buffers,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
}

void CellGrid::Mark(const PixelBox& box) {
    const PixelBox inside = box.Intersect({{0, 0}, size});
    if (inside.IsEmpty()) return;
    // The high edge is exclusive: with cells of 64, a box ending at 64 stays in cell 0, and one
    // ending at 65 reaches cell 1.
    for (int y = inside.low.y / side; y <= (inside.high.y - 1) / side; ++y) {
        for (int x = inside.low.x / side; x <= (inside.high.x - 1) / side; ++x) marked[y * cells.x + x] = 1;
    }
}

std::vector<PixelBox> CellGrid::Boxes() const {
    std::vector<PixelBox> boxes;
    std::map<std::pair<int, int>, std::size_t> open;
    for (int y = 0; y < cells.y; ++y) {
        std::map<std::pair<int, int>, std::size_t> stillOpen;
        for (int x = 0; x < cells.x; ++x) {
            if (!marked[y * cells.x + x]) continue;
            const int first = x;
            while (x + 1 < cells.x && marked[y * cells.x + x + 1]) ++x;
            const std::pair run(first, x + 1);
            // A run with the same ends as one in the row directly above extends that box
            // downwards; any other starts a new one.
            if (const auto above = open.find(run); above != open.end()) {
                boxes[above->second].high.y = y + 1;
                stillOpen.insert(*above);
            } else {
                stillOpen.emplace(run, boxes.size());
                boxes.push_back({{first, y}, {x + 1, y + 1}});
            }
        }
        open = std::move(stillOpen);
    }
    // Cells at the far edges may reach past the target: at a width of 100, the cell from 64 to 128
    // is cut to 100.
    for (PixelBox& box : boxes) box = PixelBox{box.low * side, box.high * side}.Intersect({{0, 0}, size});
    return boxes;
}

}  // namespace lantern
