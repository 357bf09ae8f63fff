/*
 * Produces the random numbers from a block of 624 words that is rebuilt whenever it is used up.
 * Draw turns a word into an integer range, and the static functions run on the shared instance, so
 * each call there moves the common sequence on.
 */
#include "game/foundation/rules/random_mt.h"

#include <cstdlib>
#include <random>

#include "engine/core/math.h"

namespace lantern {
namespace {

constexpr float kStepsPerUnit = 10000;

std::uint32_t MixBits(std::uint32_t high, std::uint32_t low) {
    return (high & 0x80000000) | (low & 0x7FFFFFFF);
}

}  // namespace

// The remainder fits an int, so seed() reports it unchanged.
RandomMT RandomMT::instance(std::random_device{}() % std::numeric_limits<int>::max());

void RandomMT::SeedMT(std::uint64_t seed) {
    // An odd start keeps the products odd and so never 0. Seeds 4 and 5 give the same sequence.
    auto x = static_cast<std::uint32_t>(seed) | 1;
    for (int j = N; j >= 0; --j) state[j] = x *= 69069;
    next = N;
}

void RandomMT::ReloadMT() {
    // Works in place and in order: from k = 227 on, the word M places ahead is one that this pass
    // has already replaced.
    for (int k = 0; k < N; ++k) {
        const std::uint32_t following = state[(k + 1) % N];
        state[k] = state[(k + M) % N] ^ (MixBits(state[k], following) >> 1) ^ (following & 1 ? K : 0);
    }
    next = 0;
}

std::uint64_t RandomMT::RandomInt() {
    if (next >= N) ReloadMT();
    std::uint32_t y = state[next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680;
    y ^= (y << 15) & 0xEFC60000;
    return y ^ (y >> 18);
}

int RandomMT::Draw(int lo, int hi, bool inclusive) {
    // Drawn before the width is checked, so an empty range uses up a number too. The signed value
    // can be negative: -7 with a width of 5 leaves -2, which counts as 2.
    const std::int64_t drawn = static_cast<std::int32_t>(RandomInt());
    const std::int64_t width = std::abs(std::int64_t{hi} - lo) + (inclusive ? 1 : 0);
    return width == 0 ? lo : static_cast<int>(lo + std::abs(drawn % width));
}

int RandomMT::Range(int minValue, int maxValue, bool inclusive) {
    return instance.Draw(minValue, maxValue, inclusive);
}

float RandomMT::Range(float minValue, float maxValue, bool inclusive) {
    const int steps =
        Range(SaturateTo<int>(minValue * kStepsPerUnit), SaturateTo<int>(maxValue * kStepsPerUnit), inclusive);
    return static_cast<float>(steps) / kStepsPerUnit;
}

}  // namespace lantern
