/*
 * Packs rectangles by tracking only the upper edge of what has been placed. `Place` tries the left
 * ends of the steps, rests the picture on the highest step beneath it, ranks the results and lets
 * `Raise` redraw the edge. The steps run from 0 to `width_` without gaps, and neighbours differ in
 * height.
 */
#include "engine/render/atlas_skyline.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace lantern {

AtlasSkyline::AtlasSkyline(int width) : width_(width) {
    Clear();
}

void AtlasSkyline::Clear() {
    steps_.assign(1, {0, 0, width_});
    top_ = 0;
}

void AtlasSkyline::Widen(int width) {
    if (width <= width_) return;
    // A last step already on the floor is extended, so that one flat stretch stays one step.
    if (steps_.back().y == 0) {
        steps_.back().width += width - width_;
    } else {
        steps_.push_back({width_, 0, width - width_});
    }
    width_ = width;
}

std::optional<glm::ivec2> AtlasSkyline::Place(glm::ivec2 size, int rows) {
    if (size.x <= 0 || size.y <= 0 || size.x > width_) return std::nullopt;
    // The best place so far: the top it leaves, then the least room shut in under it, then the leftmost.
    std::optional<std::tuple<int, std::int64_t, int>> best;
    glm::ivec2 corner{0};
    for (std::size_t first = 0; first < steps_.size() && steps_[first].x + size.x <= width_; ++first) {
        const int x = steps_[first].x;
        int y = 0;
        for (std::size_t step = first; step < steps_.size() && steps_[step].x < x + size.x; ++step)
            y = std::max(y, steps_[step].y);
        // Skips rather than stops, because a step further right may lie lower.
        if (y + size.y > rows) continue;
        std::int64_t shutIn = 0;
        for (std::size_t step = first; step < steps_.size() && steps_[step].x < x + size.x; ++step) {
            const int right = std::min(steps_[step].x + steps_[step].width, x + size.x);
            shutIn += static_cast<std::int64_t>(right - steps_[step].x) * (y - steps_[step].y);
        }
        // Take steps of width 2 at heights 4, 1 and 3, and a picture 3 wide and 2 high. At x 0 its
        // top is 6; at x 2 it rests on 3, reaches 5 and shuts in 2 * (3 - 1) = 4, so x 2 wins.
        const std::tuple<int, std::int64_t, int> rank{y + size.y, shutIn, x};
        if (!best || rank < *best) {
            best = rank;
            corner = {x, y};
        }
    }
    if (!best) return std::nullopt;
    Raise(corner.x, size.x, corner.y + size.y);
    top_ = std::max(top_, corner.y + size.y);
    return corner;
}

void AtlasSkyline::Raise(int x, int width, int y) {
    std::vector<Step> raised;
    raised.reserve(steps_.size() + 2);
    const auto add = [&](Step step) {
        // The parts left over beside the new step have zero or negative width where the old step
        // does not stick out.
        if (step.width <= 0) return;
        if (!raised.empty() && raised.back().y == step.y) {
            raised.back().width += step.width;
        } else {
            raised.push_back(step);
        }
    };
    bool placed = false;
    for (const Step& step : steps_) {
        const int right = step.x + step.width;
        if (right <= x || step.x >= x + width) {
            if (!placed && step.x >= x + width) {
                add({x, y, width});
                placed = true;
            }
            add(step);
            continue;
        }
        add({step.x, step.y, x - step.x});
        if (!placed) {
            add({x, y, width});
            placed = true;
        }
        add({x + width, step.y, right - (x + width)});
    }
    if (!placed) add({x, y, width});
    steps_ = std::move(raised);
}

}  // namespace lantern
