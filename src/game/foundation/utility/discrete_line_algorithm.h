#pragma once

#include <iterator>
#include <string>

namespace lantern {

/// The grid cells that a segment passes through, each sharing a side with the one before. Cells are unit squares
/// around whole points, and a half belongs to its even neighbour.
struct DiscreteLineAlgorithm {
    struct Coordinate {
        int X = 0;
        int Y = 0;

        bool operator==(const Coordinate&) const = default;
        std::string ToString() const;
    };

    /// Works each cell out when it is reached. As a range it starts afresh every time.
    class Walk {
    public:
        Walk(double startX, double startY, double endX, double endY);

        Walk begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        Coordinate operator*() const { return cell_; }
        Walk& operator++();
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        double startX_, startY_, deltaX_, deltaY_;
        Coordinate cell_, last_;
        bool done_ = false;
    };

    static Walk Trace(double startX, double startY, double endX, double endY) { return {startX, startY, endX, endY}; }
};

}  // namespace lantern
