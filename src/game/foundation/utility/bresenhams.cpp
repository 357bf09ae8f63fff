/*
 * Steps along the longer axis while an integer error decides when to step along the other; swapped
 * coordinates let one loop serve all directions.
 */
#include "game/foundation/utility/bresenhams.h"

#include <cstdlib>
#include <utility>

namespace lantern {

void Bresenhams::Line(int x0, int y0, int x1, int y1, const PlotFunction& plot) {
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // From (0, 0) to (4, 2) the error starts at 2 and the cells are (0, 0), (1, 0), (2, 1), (3,
    // 1), (4, 2).
    int error = (x1 - x0) / 2;
    for (int x = x0, y = y0; x <= x1 && (steep ? plot(y, x) : plot(x, y)); ++x) {
        error -= std::abs(y1 - y0);
        if (error >= 0) continue;
        y += y0 < y1 ? 1 : -1;
        error += x1 - x0;
    }
}

}  // namespace lantern
