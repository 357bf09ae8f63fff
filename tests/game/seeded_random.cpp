#include <gtest/gtest.h>

#include "game/foundation/rules/random_mt.h"

namespace lantern {
namespace {

/// The game seeds its random source afresh at every start; tests all begin from the same draws.
class SeededRandom : public testing::Environment {
    void SetUp() override { RandomMT::SetSeed(1); }
};

const testing::Environment* const kSeeded = testing::AddGlobalTestEnvironment(new SeededRandom);

}  // namespace
}  // namespace lantern
