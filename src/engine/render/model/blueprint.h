#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/model/model.h"
#include "engine/render/model/shape.h"

namespace lantern {

/// A model with every group, repeat and name resolved: a flat list of shapes, ready to be cut.
struct Blueprint {
    /// How a shape looks. Groups hand it down to their parts.
    struct Finish {
        std::vector<Color> gradient{kWhite};
        /// The share of its colour that needs no light.
        float glow = 0;
        /// How much its brightness varies from point to point.
        float mottle = 0;
        bool facets = false;
        /// Without outline or shadow.
        bool trim = false;
        bool halo = false;
    };
    /// Bends what lies in a frame's x and y onto the front of an ellipsoid; z becomes the height above it.
    struct Wrap {
        Mat4 frame;
        Vec3 radii;
    };
    struct Piece {
        Shape shape;
        Finish finish;
        /// Into the model, or into the wrap's frame.
        Mat4 matrix;
        std::optional<Wrap> wrap;
        int joint;
    };
    /// Lights the model's own pieces, once, when they are cut.
    struct Lamp {
        Vec3 position;
        float reach;
        Color color;
    };

    std::vector<Joint> joints{Joint{}};
    std::vector<Piece> pieces;
    std::vector<Lamp> lamps;

    static Blueprint Read(const Document& source);

    Mesh Build(MeshDetail detail) const;
};

}  // namespace lantern
