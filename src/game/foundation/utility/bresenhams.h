#pragma once

#include <functional>

namespace lantern {

/// Bresenham's line between two cells.
struct Bresenhams {
    /// False stops the line.
    using PlotFunction = std::function<bool(int x, int y)>;

    /// The cells come in ascending order along the longer axis, whichever end was given first.
    static void Line(int x0, int y0, int x1, int y1, const PlotFunction& plot);
};

}  // namespace lantern
