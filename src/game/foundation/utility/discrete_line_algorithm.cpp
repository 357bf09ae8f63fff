/*
 * Walks from the start's cell to the end's, one side at a time. Each increment compares where
 * along the segment the current cell is left in x and in y, and takes the earlier exit.
 */
#include "game/foundation/utility/discrete_line_algorithm.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace lantern {
namespace {

int CellOf(double position) {
    return SaturateTo<int>(std::nearbyint(position));
}

/// The share of the segment after which it leaves `cell` along one axis; never, in the last cell.
double ShareAtExit(int cell, int last, double start, double delta) {
    // An axis without movement is already in its last cell, so delta is not zero in the division.
    // From 0 to 2, cell 0 is left at 0.25 and cell 1 at 0.75.
    return cell == last ? kInfinity : (cell + std::copysign(0.5, delta) - start) / delta;
}

}  // namespace

std::string DiscreteLineAlgorithm::Coordinate::ToString() const {
    return fmt::format("({}, {})", X, Y);
}

DiscreteLineAlgorithm::Walk::Walk(double startX, double startY, double endX, double endY)
    : startX_(startX),
      startY_(startY),
      deltaX_(endX - startX),
      deltaY_(endY - startY),
      cell_{CellOf(startX), CellOf(startY)},
      last_{CellOf(endX), CellOf(endY)} {}

DiscreteLineAlgorithm::Walk& DiscreteLineAlgorithm::Walk::operator++() {
    if (cell_ == last_) {
        // Set one increment after the last cell is reached, so that a loop still visits that cell.
        done_ = true;
    } else if (cell_.X == last_.X ||
               ShareAtExit(cell_.Y, last_.Y, startY_, deltaY_) < ShareAtExit(cell_.X, last_.X, startX_, deltaX_)) {
        cell_.Y += cell_.Y < last_.Y ? 1 : -1;
    } else {
        // A tie, where the segment passes through a corner, comes here too, so x steps before y.
        cell_.X += cell_.X < last_.X ? 1 : -1;
    }
    return *this;
}

}  // namespace lantern
