#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

/// One piece of equipment. The server decides its options; `SetValues` derives their values and description
/// lines and must run before either is read. Lists hold it as `Shared<ItemInfo>` and compare it by identity.
struct ItemInfo : std::enable_shared_from_this<ItemInfo> {
    /// The base values that a refine may give one primary option.
    struct RefineRange {
        AttributeType attribute{};
        bool locked = false;
        double low = 0;
        double high = 0;
    };

    static constexpr std::array<double, 5> StatRates{1, 1, 1.25, 1.25, 1.25};
    static constexpr int kSlotCount = 6;
    static constexpr int kMaxEnchants = 4;

    /// 0 marks an empty shop cell.
    int level = 0;
    int grade = 0;
    /// Base values: the main option, then `grade` primary options, then at most `grade` enchant options.
    OrderedMap<AttributeType, double> attributes;
    int upgrade = 0;
    int equipIdx = 0;
    int enchant = 0;
    std::vector<int> enchantGrades = std::vector<int>(kMaxEnchants);
    RECORD(ItemInfo, level, grade, attributes, upgrade, equipIdx, enchant, enchantGrades)

    /// The position in its list, or the slot while it is worn.
    int idx = 0;
    /// The wearer's position among the owned characters, or -1.
    int equippedMyCharacterIdx = -1;
    std::vector<double> attributeValues;
    /// The upgrade count that the values were last computed for.
    int calcUpgrade = 0;
    std::vector<std::string> descStrs;
    std::vector<std::string> descUpgradeStrs;
    /// `Divisor` of its level and grade.
    double tempValue = 0;

    ItemInfo() = default;

    /// The base value that counts as one point of a rank or of a rate option.
    static double Divisor(int level, int grade);
    static double CalcArtifactEffect(AttributeType attribute, double value, const UserStats& userStats);
    /// What one base point is worth after `upgrade` upgrades.
    static double GetModValue(AttributeType attribute, double upgrade, const UserStats& userStats);

    void SetValues();
    /// As of the last `SetValues`, so that a wearer takes off exactly what it put on.
    double GetRankValue(AttributeType attribute) const;
    double GetValue(int position) const { return attributeValues.at(position); }
    const std::vector<std::string>& GetDescs() const { return descStrs; }
    const std::vector<std::string>& GetUpgradeDescs() const { return descUpgradeStrs; }
    std::vector<std::string> GetEnchantDescs() const;
    /// What a refine may make of each primary option, in the order of `attributes`, with one lock for each primary
    /// stat from strength to stamina. An unlocked option keeps one point and a locked one its own; the unlocked points
    /// above one are dealt out anew among them all, so every option may gain all of them.
    std::vector<RefineRange> GetRefineRanges(const std::array<bool, 4>& locks) const;
    /// The refine preview, with the same locks.
    std::vector<std::string> GetModifyDescs(const std::array<bool, 4>& locks, const UserStats& userStats) const;

    // These go through the player's profile, so only the client has them.
    std::vector<std::string> GetModifyDescs(bool strength, bool agility, bool intellect, bool stamina) const;
    void AddUpgrade(int value);
    /// Recomputes the item, and its wearer's stats if it has one.
    void ResetValues();
};

}  // namespace lantern
