#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace lantern {

/// Where pictures go in an atlas that grows upwards, and may widen. What is already there is seen as its upper edge, a
/// row of steps, and each new picture takes the place that leaves its own top lowest, so the room beside a tall picture
/// and above the low ones fills before the atlas has to grow.
class AtlasSkyline {
public:
    explicit AtlasSkyline(int width);

    /// The corner for a picture of `size` whose top stays within `rows`, or none where it fits nowhere.
    std::optional<glm::ivec2> Place(glm::ivec2 size, int rows);
    /// The rows that the placed pictures reach.
    int Top() const { return top_; }
    /// Makes the atlas as wide as `width`, with nothing yet in the room on the right; no narrower than it is.
    void Widen(int width);
    /// Empties the atlas, as wide as it is.
    void Clear();

private:
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// Covers the steps under `x` to `x + width` with one at `y`.
    void Raise(int x, int width, int y);

    int width_;
    /// From left to right, together as wide as the atlas.
    std::vector<Step> steps_;
    int top_ = 0;
};

}  // namespace lantern
