#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

/// One of a character's four runes. The server keeps its level, polish and option; `SetValues` derives its
/// attack, life and option values and their description lines.
struct RuneInfo : std::enable_shared_from_this<RuneInfo> {
    static constexpr double StatRate = 1.25;
    static constexpr int kMaxPolish = 10;
    static constexpr int kNoOption = -1;
    /// For `ResetValues`: leave the option as it is.
    static constexpr int kKeepOption = -99;

    int level = 0;
    /// The option's `AttributeType`, or `kNoOption`.
    int attributeIdx = 0;
    int polish = 0;
    RECORD(RuneInfo, level, attributeIdx, polish)

    /// Its slot, which enters its values and prices.
    int idx = 0;
    int myCharacterIdx = -1;
    /// Attack, life, and the option's value when there is one.
    std::vector<double> attributeValues;
    std::vector<std::string> descStrs;
    std::vector<std::string> descUpgradeStrs;
    std::vector<std::string> descPolishStrs;

    RuneInfo() = default;

    static double GetModValue(AttributeType attribute, double upgrade, const UserStats& userStats);

    void SetValues(const UserStats& userStats);
    double GetValue(int position) const { return attributeValues.at(position); }
    const std::vector<std::string>& GetDescs() const { return descStrs; }
    const std::vector<std::string>& GetUpgradeDescs() const { return descUpgradeStrs; }
    const std::vector<std::string>& GetPolishDescs() const { return descPolishStrs; }

    // These go through the player's profile, so only the client has them.
    void SetValues();
    /// Also clears the polish.
    void AddLevel(int value);
    void AddPolish(int value);
    /// Recomputes the rune and its owner's stats.
    void ResetValues(int newAttrIdx);
};

}  // namespace lantern
