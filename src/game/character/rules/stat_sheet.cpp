/*
 * Keeps a character's final values in step with the matrix of contributions behind them. A cell
 * operation first carries a main stat's change to the linked cells of the same row, then
 * `CalcStatValue` recomputes the attribute and its links from their whole columns. Rate rows skip
 * that last step, because `GetRate` reads them afresh at each call. `GetRate`, `GetRateOri` and
 * `GetPower` start from the final values, and the latter two divide the battle buff back out.
 */
#include "game/character/rules/stat_sheet.h"

#include <algorithm>

#include "game/character/rules/stat_links.h"
#include "game/foundation/rules/tables/character_csv_data.h"

namespace lantern {
namespace {

using A = AttributeType;
using enum ValueType;

constexpr double kLifePerStamina = 5;

/// Life has no field of its own.
constexpr std::array<double StatSheet::*, kAttributeCount> kFinalFields{nullptr,
                                                                        &StatSheet::attack,
                                                                        &StatSheet::strength,
                                                                        &StatSheet::agility,
                                                                        &StatSheet::intellect,
                                                                        &StatSheet::stamina,
                                                                        &StatSheet::criticalRatePoint,
                                                                        &StatSheet::criticalValue,
                                                                        &StatSheet::haste,
                                                                        &StatSheet::hitRatePoint,
                                                                        &StatSheet::penetration,
                                                                        &StatSheet::reflection,
                                                                        &StatSheet::physicalDamageReduce,
                                                                        &StatSheet::magicalDamageReduce,
                                                                        &StatSheet::regenLife,
                                                                        &StatSheet::dodgeRatePoint,
                                                                        &StatSheet::criticalResist,
                                                                        &StatSheet::criticalValueReduce,
                                                                        &StatSheet::drainLife,
                                                                        &StatSheet::healUp,
                                                                        &StatSheet::strengthRank,
                                                                        &StatSheet::agilityRank,
                                                                        &StatSheet::intellectRank,
                                                                        &StatSheet::staminaRank};

// Both row tests lean on the declaration order of `ValueType`. `MultiplyBuff` is named apart
// because it stands among the rate rows by number, yet scales the final value.
bool IsMultiplierRow(ValueType row) {
    return (row >= MultiplyBase && row <= MultiplyTotal) || row == MultiplyBuff;
}

bool IsRateRow(ValueType row) {
    return row >= AddRate && row != MultiplyBuff;
}

// The last group nears 1 without reaching it: 50 points give 0.5 and 150 give 0.75. Attributes
// that have no rate, such as attack or the ranks, give 0.
double PointsToRate(A attribute, double points) {
    switch (attribute) {
        case A::criticalRatePoint: return 0.01 * points + 0.02;
        case A::criticalValue: return 0.1 * points + 2.0;
        case A::criticalResist: return 0.01 * points - 0.02;
        case A::criticalValueReduce: return 0.1 * points - 0.2;
        case A::drainLife: return 0.02 * points;
        case A::haste:
        case A::healUp: return 0.01 * points;
        case A::hitRatePoint:
        case A::penetration:
        case A::reflection:
        case A::physicalDamageReduce:
        case A::magicalDamageReduce:
        case A::regenLife:
        case A::dodgeRatePoint: return points / (points + 50);
        default: return 0;
    }
}

// The chance that at least one of two independent chances strikes: 0.3 and 0.5 give 0.65. A chance
// of 0 changes nothing.
double JoinChances(double rate, double chance) {
    return chance + rate - chance * rate;
}

// Other rates may pass 1; critical value already starts at 2.
double Capped(A attribute, double rate) {
    return attribute == A::reflection || attribute == A::drainLife ? std::min(1.0, rate) : rate;
}

}  // namespace

void StatSheet::ResetStats() {
    for (std::size_t index = 0; index < kValueTypeCount; ++index) {
        const auto row = static_cast<ValueType>(index);
        // Each cell starts neutral, 0 where it is added and 1 where it multiplies. `MultiplyBuff`
        // must not be 0, because `GetRateOri` and `GetPower` divide by it.
        stats[row].fill(IsMultiplierRow(row) || row == MultiplyRate || row == MultiplyRateBuff ? 1 : 0);
    }
}

double StatSheet::FinalValue(A attribute) const {
    // Life's entry in the field table is null, so it has to be answered before the lookup.
    return attribute == A::life ? MaxLife() : this->*kFinalFields.at(ToInt(attribute));
}

// In a multiplier row a main stat carries its rank and secondaries along; in the other rows they
// stay put, and only attack follows, for the one stat that the table row names. Linked attributes
// are never main stats, so links do not chain.
template <class Step>
void StatSheet::ForEachLink(bool multiplierRow, A attribute, Step step) const {
    if (!IsMainStat(attribute)) return;
    if (multiplierRow) {
        if (attribute == A::stamina) step(A::life);
        for (const A governed : kMainStatLinks[MainStatIndex(attribute)].governed) step(governed);
    }
    // Stamina never feeds attack, so it needs no table row.
    if (attribute == A::stamina) return;
    if (!csvData) throw Error("a main stat changed before the table row was bound");
    if (csvData->statType == attribute) step(A::attack);
}

void StatSheet::AddToLinks(ValueType row, A attribute, double value) {
    ForEachLink(IsMultiplierRow(row), attribute, [&](A linked) { stats[row][linked] += value; });
    // Flat life follows stamina five to one, not one to one, so `ForEachLink` leaves it out: 10
    // stamina add 50 life.
    if (attribute == A::stamina && !IsMultiplierRow(row)) stats[row][A::life] += kLifePerStamina * value;
}

void StatSheet::SetStatValue(ValueType row, A attribute, double value) {
    // Takes the old value's share off the linked cells before the new one goes on, so what other
    // sources put there stays. Base stamina going from 10 to 12 raises base life by 10.
    AddToLinks(row, attribute, -stats[row][attribute]);
    stats[row][attribute] = value;
    AddToLinks(row, attribute, value);
    AfterChange(row, attribute);
}

void StatSheet::AddStatValue(ValueType row, A attribute, double value) {
    stats[row][attribute] += value;
    AddToLinks(row, attribute, value);
    AfterChange(row, attribute);
}

// The factor must not be 0, since `DivideStatValue` could not bring the cells back.
void StatSheet::MultiplyStatValue(ValueType row, A attribute, double value) {
    stats[row][attribute] *= value;
    ForEachLink(IsMultiplierRow(row), attribute, [&](A linked) { stats[row][linked] *= value; });
    AfterChange(row, attribute);
}

void StatSheet::DivideStatValue(ValueType row, A attribute, double value) {
    stats[row][attribute] /= value;
    ForEachLink(IsMultiplierRow(row), attribute, [&](A linked) { stats[row][linked] /= value; });
    AfterChange(row, attribute);
}

// Joining 0.5 into a cell of 0.2 gives 0.6. Nothing is carried over or recomputed, which suits the
// reverse rows, as they are read only when a rate is asked for.
void StatSheet::ReverseStatValue(ValueType row, A attribute, double value) {
    double& cell = stats[row][attribute];
    cell = 1 - (1 - cell) * (1 - value);
}

// Taking 0.5 off 0.6 gives 0.2 again. A joined chance of 1 cannot be taken off, because the
// divisor would be 0.
void StatSheet::ReReverseStatValue(ValueType row, A attribute, double value) {
    double& cell = stats[row][attribute];
    cell = 1 - (1 - cell) / (1 - value);
}

void StatSheet::AfterChange(ValueType row, A attribute) {
    if (!IsRateRow(row)) CalcStatValue(attribute);
}

void StatSheet::CalcStatValue(A attribute) {
    Recompute(attribute);
    // Passing true visits the widest set of links, so one call covers changes in additive and
    // multiplier rows alike.
    ForEachLink(true, attribute, [this](A linked) { Recompute(linked); });
}

void StatSheet::Recompute(A attribute) {
    const auto cell = [&](ValueType row) { return stats[row][attribute]; };
    // Item and ETC sums are scaled by their own multipliers before the shared ones: base 100,
    // items 50 at 1.2 and a total multiplier of 1.1 give (100 + 60) * 1.1 = 176.
    const double value = (cell(Base) + cell(AddItem) * cell(MultiplyItem) + cell(AddETC) * cell(MultiplyETC)) *
                         cell(MultiplyBase) * cell(MultiplyTotal) * cell(MultiplyBuff);
    if (attribute == A::life) {
        SetMaxLife(value);
    } else {
        this->*kFinalFields[ToInt(attribute)] = value;
    }
}

double StatSheet::GetRate(A attribute) const {
    const auto cell = [&](ValueType row) { return stats[row][attribute]; };
    // Flat rates are added first, then chances are joined, then multipliers apply, and the cap
    // comes last. For haste, 20 points with 0.1 added and a joined 0.5 give 0.3, then 0.65.
    double rate = PointsToRate(attribute, FinalValue(attribute)) + (cell(AddRate) + cell(AddRateBuff));
    rate = JoinChances(JoinChances(rate, cell(ReverseRate)), cell(ReverseRateBuff));
    return Capped(attribute, rate * cell(MultiplyRate) * cell(MultiplyRateBuff));
}

double StatSheet::GetRateOri(A attribute) const {
    const auto cell = [&](ValueType row) { return stats[row][attribute]; };
    // The buff is a plain factor of the final value, so dividing by its cell removes it exactly
    // where the points enter the curve.
    const double rate = PointsToRate(attribute, FinalValue(attribute) / cell(MultiplyBuff)) + cell(AddRate);
    return Capped(attribute, JoinChances(rate, cell(ReverseRate)) * cell(MultiplyRate));
}

double StatSheet::GetPower() const {
    const auto calm = [this](A attribute) { return FinalValue(attribute) / stats[MultiplyBuff][attribute]; };
    const double offence = calm(A::criticalRatePoint) + calm(A::criticalValue) + calm(A::haste) +
                           calm(A::hitRatePoint) + calm(A::penetration) + calm(A::drainLife);
    const double defence = 0.5 * calm(A::physicalDamageReduce) + 0.5 * calm(A::magicalDamageReduce) +
                           calm(A::regenLife) + calm(A::dodgeRatePoint) + calm(A::criticalResist) +
                           calm(A::criticalValueReduce) + calm(A::healUp);
    // Each offence point adds 1% to attack, and life counts a fifth: attack 1000 with offence 50
    // and life 5000 with defence 20 give 1500 + 1200 = 2700.
    return calm(A::attack) * (1 + 0.01 * offence) + calm(A::life) * 0.2 * (1 + 0.01 * defence);
}

}  // namespace lantern
