// Where a stat sheet's numbers come from: the table row, the level, gear and adventures.

#include <cmath>

#include "game/character/rules/character_info.h"
#include "game/character/rules/growth_rules.h"
#include "game/character/rules/stat_links.h"
#include "game/character/rules/stat_sheet.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"

namespace lantern {

using A = AttributeType;
using enum ValueType;

// Can run on a sheet that already carries gear or adventures, because it writes only to the `Base`
// and `MultiplyBase` rows.
void StatSheet::RebuildBase(const CharacterBuild& build, std::span<const double> statAllAdd) {
    if (!csvData) throw Error("the stats of \"{}\" have no table row", build.uniqueId);
    // `flat` indexes the span without a check of its own, so a short one is refused here.
    if (!statAllAdd.empty() && statAllAdd.size() < kAttributeCount) {
        throw Error("only {} flat additions were given", statAllAdd.size());
    }
    const CharacterCsvData& row = *csvData;
    const std::array mainStats{row.strength, row.agility, row.intellect, row.stamina};
    const auto flat = [&](A attribute) { return statAllAdd.empty() ? 0 : statAllAdd[ToInt(attribute)]; };

    const double factor = LevelFactor(build.level);
    const int upgrades = TotalUpgrade(build);
    const double attackMultiplier = std::pow(GameConst::CharacterUpgradeAttackIncreaseRate, upgrades);
    double lifeMultiplier = std::pow(GameConst::CharacterUpgradeDefenseIncreaseRate, upgrades);
    if (!row.isMonster) lifeMultiplier *= LevelRow(build.level).defenseMod;

    // Every old cell must be 0 before the calls below. Otherwise setting a main stat would take
    // its old share off attack or life values that were just written afresh.
    ResetBaseStatValue();
    // Attack and life come first, so that what the main stats carry over lands on top of them.
    SetStatValue(Base, A::attack, factor * row.attack);
    SetStatValue(Base, A::life, factor * row.life);
    for (const auto& [mainStat, governed] : kMainStatLinks) {
        const double unscaled = mainStats[MainStatIndex(mainStat)];
        const auto [rank, first, second] = governed;
        // Only the main stat grows with level; its rank and secondaries use the unscaled number.
        // Stamina 20 at a factor of 3 becomes 60 and adds 300 to base life.
        SetStatValue(Base, mainStat, factor * unscaled);
        SetStatValue(Base, rank, unscaled);
        SetStatValue(Base, first, unscaled + flat(first));
        SetStatValue(Base, second, unscaled + flat(second));
    }
    for (const A attribute : {A::haste, A::penetration, A::reflection, A::regenLife, A::drainLife, A::healUp}) {
        SetStatValue(Base, attribute, flat(attribute));
    }
    // Set rather than multiplied, so that repeated rebuilds do not compound.
    SetStatValue(MultiplyBase, A::attack, attackMultiplier);
    SetStatValue(MultiplyBase, A::life, lifeMultiplier);
}

// Taking off reads the item's current values, so the item must not be recomputed between the two
// calls.
void StatSheet::SetItemAttributes(const ItemInfo& itemInfo, bool apply) {
    const double sign = apply ? 1 : -1;
    int position = 0;
    for (const auto& [attribute, base] : itemInfo.attributes) {
        // The position has to advance for every attribute, main stat or not, to stay in step with
        // the item's values.
        AddStatValue(AddItem, attribute, sign * itemInfo.GetValue(position++));
        if (!IsMainStat(attribute)) continue;
        const double rank = sign * itemInfo.GetRankValue(attribute);
        // Additive rows do not pass a main stat on to what it governs, so the rank value is added
        // to each of the three here.
        for (const A governed : kMainStatLinks[MainStatIndex(attribute)].governed)
            AddStatValue(AddItem, governed, rank);
    }
}

// The rune's values must be computed before it is applied. Take a slot's rune off before applying
// another there, because the slot remembers just the latest bonus.
void StatSheet::SetRuneAttributes(const RuneInfo& runeInfo, bool apply) {
    RuneBonus& added = runeBonuses_.at(runeInfo.idx);
    if (apply) {
        added = {.attack = runeInfo.GetValue(0), .life = runeInfo.GetValue(1)};
        if (runeInfo.attributeValues.size() > 2) {
            added.option = runeInfo.attributeIdx;
            added.optionValue = runeInfo.GetValue(2);
        }
    }
    const double sign = apply ? 1 : -1;
    AddStatValue(AddItem, A::attack, sign * added.attack);
    AddStatValue(AddItem, A::life, sign * added.life);
    if (added.option >= 0) AddStatValue(AddItem, static_cast<A>(added.option), sign * added.optionValue);
    // With the record cleared, taking the same slot off again subtracts only zeros.
    if (!apply) added = {};
}

// Adds on top of what is there, so `RemoveBuild` has to come before a second call.
void StatSheet::ApplyGear(const CharacterBuild& build, int owner, const UserStats& userStats) {
    for (int slot = 0; slot < std::ssize(build.equippedItems); ++slot) {
        const auto& item = build.equippedItems[slot];
        if (!item) continue;
        item->SetValues();
        item->equippedMyCharacterIdx = owner;
        item->idx = slot;
        SetItemAttributes(*item, true);
    }
    for (int slot = 0; slot < std::ssize(build.runes); ++slot) {
        // A monster's slots are empty.
        if (!build.runes[slot]) continue;
        RuneInfo& rune = *build.runes[slot];
        rune.myCharacterIdx = owner;
        // The slot enters the rune's attack formula, so it is set before `SetValues`.
        rune.idx = slot;
        rune.SetValues(userStats);
        SetRuneAttributes(rune, true);
    }
}

void StatSheet::AddAdventureBonus(const AdventureCsvData& adventure, int steps) {
    using enum AdventureCsvData::UpgradeType;
    if (adventure.upgradeType != equipIncrease && adventure.upgradeType != statIncrease) return;
    // A rate of 0.05 over 3 steps adds 0.15: a `MultiplyItem` cell goes from 1 to 1.15. Negative
    // steps take the same amount off.
    AddStatValue(adventure.upgradeType == equipIncrease ? MultiplyItem : AddRate, adventure.upgradeAttribute,
                 adventure.upgradeRate * steps);
}

void StatSheet::AddAdventureBonuses(const CharacterBuild& build, int sign) {
    for (const auto& adventure : build.adventures) {
        // The first level carries no bonus, so level 4 counts as 3 steps.
        if (adventure->state == AdventureState::Lock || adventure->level < 2) continue;
        AddAdventureBonus(AdventureCsvData::dict.At(adventure->uniqueId), sign * (adventure->level - 1));
    }
}

// Expects the same items and the same adventure levels and states as when they were applied, since
// those bonuses are worked out again here.
void StatSheet::RemoveBuild(const CharacterBuild& build) {
    for (const auto& item : build.equippedItems) {
        if (item) SetItemAttributes(*item, false);
    }
    for (const auto& rune : build.runes) {
        if (rune) SetRuneAttributes(*rune, false);
    }
    AddAdventureBonuses(build, -1);
}

double CharacterPower(const CharacterBuild& build, std::span<const double> statAllAdd, const UserStats& userStats) {
    StatSheet sheet;
    // Bound before the gear, because an item that raises strength, agility or intellect needs the
    // row.
    sheet.csvData = &CharacterCsvData::dict.At(build.uniqueId);
    // Gear can go on before the base, as the two write to different rows. The build's items and
    // runes are left with -1 as their owner.
    sheet.ApplyGear(build, -1, userStats);
    sheet.RebuildBase(build, statAllAdd);
    sheet.ApplyAdventures(build);
    return sheet.GetPower();
}

}  // namespace lantern
