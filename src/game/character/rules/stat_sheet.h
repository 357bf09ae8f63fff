#pragma once

#include <span>

#include "game/character/rules/stat_types.h"

namespace lantern {

struct AdventureCsvData;
struct CharacterBuild;
struct CharacterCsvData;
struct ItemInfo;
struct RuneInfo;

/// The numbers of one character: a matrix of contributions by source and attribute, and the final values,
/// rates and power that follow from it. Numbers change only through the cell operations, which carry a
/// main stat's change to the cells linked to it and recompute at once. A bonus is taken off by the inverse
/// operation with the same value. No cell operation allocates.
class StatSheet {
public:
    EnumArray<ValueType, AttributeValues, kValueTypeCount> stats{};
    /// Must be bound before strength, agility or intellect changes, because one of them also feeds attack.
    const CharacterCsvData* csvData = nullptr;

    // Final values, to be read only. The final life is `MaxLife`.
    double attack = 0;
    double strength = 0;
    double agility = 0;
    double intellect = 0;
    double stamina = 0;
    double criticalRatePoint = 0;
    double criticalValue = 0;
    double haste = 0;
    double hitRatePoint = 0;
    double penetration = 0;
    double reflection = 0;
    double physicalDamageReduce = 0;
    double magicalDamageReduce = 0;
    double regenLife = 0;
    double dodgeRatePoint = 0;
    double criticalResist = 0;
    double criticalValueReduce = 0;
    double drainLife = 0;
    double healUp = 0;
    double strengthRank = 0;
    double agilityRank = 0;
    double intellectRank = 0;
    double staminaRank = 0;

    StatSheet() { ResetStats(); }
    virtual ~StatSheet() = default;

    virtual double MaxLife() const { return maxLife_; }
    double FinalValue(AttributeType attribute) const;

    void SetStatValue(ValueType row, AttributeType attribute, double value);
    void AddStatValue(ValueType row, AttributeType attribute, double value);
    void MultiplyStatValue(ValueType row, AttributeType attribute, double value);
    void DivideStatValue(ValueType row, AttributeType attribute, double value);
    /// Joins an independent chance into a cell.
    void ReverseStatValue(ValueType row, AttributeType attribute, double value);
    void ReReverseStatValue(ValueType row, AttributeType attribute, double value);
    /// Recomputes the attribute and those linked to it.
    void CalcStatValue(AttributeType attribute);
    /// These two recompute nothing.
    void ResetBaseStatValue() { stats[ValueType::Base].fill(0); }
    void ResetStats();

    /// A secondary attribute as a fraction, the way combat uses it.
    double GetRate(AttributeType attribute) const;
    /// The same without battle buffs.
    double GetRateOri(AttributeType attribute) const;
    /// Without battle buffs.
    double GetPower() const;

    /// Rewrites the base row and the soul-upgrade multipliers. `statAllAdd` is empty without an account.
    void RebuildBase(const CharacterBuild& build, std::span<const double> statAllAdd);

    /// Adds or takes off the bonus of an item whose values are computed.
    void SetItemAttributes(const ItemInfo& itemInfo, bool apply);
    /// The same for a rune. What comes off is what went on for that slot, even if the rune, which summons
    /// share, was recomputed since.
    void SetRuneAttributes(const RuneInfo& runeInfo, bool apply);
    /// Computes and adds every item and rune of a build, and tells them their slots and their owner.
    void ApplyGear(const CharacterBuild& build, int owner, const UserStats& userStats);

    /// Adds `steps` levels' worth of an adventure's bonus, if it is of a kind that raises its own character.
    void AddAdventureBonus(const AdventureCsvData& adventure, int steps);
    /// Adds the bonuses of all of a build's unlocked adventures.
    void ApplyAdventures(const CharacterBuild& build) { AddAdventureBonuses(build, 1); }
    /// Takes off what `ApplyGear` and `ApplyAdventures` added.
    void RemoveBuild(const CharacterBuild& build);

protected:
    virtual void SetMaxLife(double maxLife) { maxLife_ = maxLife; }

private:
    struct RuneBonus {
        double attack = 0;
        double life = 0;
        int option = -1;
        double optionValue = 0;
    };

    /// Calls `step` with each attribute whose cell follows `attribute` one to one.
    template <class Step>
    void ForEachLink(bool multiplierRow, AttributeType attribute, Step step) const;
    void AddToLinks(ValueType row, AttributeType attribute, double value);
    void AddAdventureBonuses(const CharacterBuild& build, int sign);
    void Recompute(AttributeType attribute);
    void AfterChange(ValueType row, AttributeType attribute);

    double maxLife_ = 0;
    std::array<RuneBonus, 4> runeBonuses_{};
};

/// The power of a build without its passive skills, for whoever has no scene. Computes its items and runes.
double CharacterPower(const CharacterBuild& build, std::span<const double> statAllAdd, const UserStats& userStats);

}  // namespace lantern
