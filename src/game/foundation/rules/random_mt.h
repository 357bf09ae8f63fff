#pragma once

#include <array>
#include <cstdint>

namespace lantern {

/// The game's one source of chance: MT19937 with a seeding of its own. The content of every stage and
/// dungeon follows from these exact draws, so neither the seeding nor the ranges may change.
class RandomMT {
public:
    static constexpr std::uint32_t DEFAULT_SEED = 4357;
    /// The generator behind the static functions. It starts from a seed that differs on every run.
    static RandomMT instance;

    RandomMT() { SeedMT(DEFAULT_SEED); }
    explicit RandomMT(std::uint64_t seed) : seedValue(seed) { SeedMT(seed); }

    /// The next 32 bits.
    std::uint64_t RandomInt();
    /// From `lo` up to, but not including, `hi`.
    int RandomRange(int lo, int hi) { return Draw(lo, hi, false); }

    static int seed() { return static_cast<int>(instance.seedValue); }
    /// Restarts the shared sequence. The lowest bit does not count.
    static void SetSeed(int seed) { instance = RandomMT(static_cast<std::uint64_t>(seed)); }

    /// An empty range gives `minValue`.
    static int Range(int minValue, int maxValue, bool inclusive = false);
    /// In steps of 0.0001.
    static float Range(float minValue, float maxValue, bool inclusive = true);

private:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t K = 0x9908B0DF;

    void SeedMT(std::uint64_t seed);
    void ReloadMT();
    int Draw(int lo, int hi, bool inclusive);

    std::array<std::uint32_t, N + 1> state{};
    int next = N;
    std::uint64_t seedValue = 0;
};

}  // namespace lantern
