#pragma once

#include <numeric>
#include <span>

#include "game/foundation/rules/random_mt.h"

namespace lantern::standin {

/// The server's luck, which a seed makes repeatable. Never for keys or tokens.
struct Dice : RandomMT {
    /// The generator ignores the lowest bit of its seed.
    explicit Dice(std::uint64_t seed) : RandomMT(seed * 2) {}

    /// Both bounds can come up.
    int Between(int least, int most) { return RandomRange(least, most + 1); }
    double Between(double least, double most) {
        return least + (most - least) * static_cast<double>(RandomInt()) / 0x1p32;
    }

    /// A position, each as likely as its weight.
    int Weighted(std::span<const double> weights) {
        double roll = Between(0.0, std::accumulate(weights.begin(), weights.end(), 0.0));
        int position = 0;
        while (position + 1 < std::ssize(weights) && (roll -= weights[position]) >= 0) ++position;
        return position;
    }
};

}  // namespace lantern::standin
