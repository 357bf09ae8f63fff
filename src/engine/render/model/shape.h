#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace lantern {

struct Document;

/// A shape cut into triangles that share their corners.
struct Surface {
    std::vector<Vec3> points;
    /// Where each point lies in the shape's gradient, 0 to 1.
    std::vector<float> shares;
    std::vector<std::array<int, 3>> triangles;
};

/// One primitive around its own origin; docs/models.md lists them.
struct Shape {
    MEMBER_ENUM(Kind, sphere, box, lathe, tube, ring, plate, disc, grid);

    Kind kind{};
    /// The numbers that follow the kind: one entry, or one for each point of an outline or a path.
    std::vector<glm::vec4> values;
    /// The corners of anything round. With 0 there are as many as its size needs.
    int sides = 0;
    /// A tube's depth as a share of its width.
    float flat = 1;
    /// How far a plate bulges to either side. With 0 it has only a front.
    float thick = 0;
    /// The bands of a disc, so that its gradient can bend between them.
    int bands = 1;

    /// Reads `kind` and `values`.
    void Read(Kind shapeKind, const Document& source);

    /// The triangles stray at most about `tolerance` from the true form.
    Surface Cut(float tolerance) const;
};

}  // namespace lantern
