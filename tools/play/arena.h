#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace lantern {

class AttributeContainer;

/// A battlefield without modes, screens or server, on which tests and benchmarks let the shipped fighters meet.
/// It fills the open scene, which must be empty.
class Arena {
public:
    using Fighter = Ref<AttributeContainer>;

    explicit Arena(int seed);

    /// One of the player's own, in the active line-up and with every skill unlocked.
    Fighter AddGirl(const std::string& id);
    /// The same on the other side, as in a duel.
    Fighter AddOpponent(const std::string& id);
    /// Monsters line up in rows of five.
    Fighter AddMonster(const std::string& id);
    /// What a mode does between fights: the other side goes, and the girls stand at home as good as new.
    void Reset();

    std::vector<Fighter> girls;
    std::vector<Fighter> enemies;

private:
    Fighter Enlist(const Fighter& enemy, const std::string& id, int grade);
};

}  // namespace lantern
