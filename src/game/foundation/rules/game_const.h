#pragma once

#include <array>

namespace lantern {

/// The game's fixed balance numbers. Code reads them here and never repeats a value.
struct GameConst {
    /// Also the number of equipment slots and of talent ranks.
    static constexpr int CharacterMaxGrade = 6;
    /// Soul upgrades by grade. At the top grade an account stat sets the limit instead.
    static constexpr std::array<int, 7> CharacterMaxUpgrade{0, 1, 2, 3, 5, 8, 0};
    /// Soul stones for one soul upgrade, by grade.
    static constexpr std::array<int, 7> CharacterUpgradePrice{0, 10, 15, 20, 30, 40, 60};
    /// Gems to evolve from each grade.
    static constexpr std::array<int, 6> CharacterEvolvePrice{0, 100, 600, 2000, 5000, 10000};
    static constexpr int TeamCharacterCount = 5;
    static constexpr int CharacterUpgradeOpenLevel = 10;

    static constexpr int StartSoulStone = 0;
    static constexpr int MaxSoulStoneChargeCount = 6;
    /// What each of a day's charges gives, and what it costs in gems.
    static constexpr std::array<int, 6> SoulStoneCharges{10, 2, 2, 2, 2, 2};
    static constexpr std::array<int, 6> SoulStoneChargeFees{0, 100, 200, 400, 800, 1600};

    static constexpr int MaxBattleTicket = 5;
    static constexpr int MaxItemCount = 50;
    static constexpr int ItemGradeLength = 5;
    static constexpr int MaxAdventureCompleteNowCount = 4;
    static constexpr int MaxAdventureUpgradeNowCount = 4;
    /// In seconds.
    static constexpr float RefillBattleTicketTime = 1800;
    static constexpr double BaseSplashRadius = 3;
    static constexpr double BaseSplashDamageRate = 0.25;
    static constexpr int BaseItemUpgradeLimit = 10;
    static constexpr int PVPChangeListFee = 10;
    static constexpr int DungeonMaxWave = 6;
    static constexpr int DungeonDefenseMaxWave = 50;
    /// How many stage rewards one gold, experience or ingot package holds.
    static constexpr int ShopPackageTime = 1800;

    /// What each soul upgrade multiplies attack and life by.
    static constexpr double CharacterUpgradeAttackIncreaseRate = 1.15;
    static constexpr double CharacterUpgradeDefenseIncreaseRate = 1.2;
    /// What each level multiplies a character's base stats by.
    static constexpr double LevelBaseIncreaseRate = 1.45;
    /// The growth of items, runes, their prices and dungeons.
    static constexpr double LevelIncreaseRate = 1.5;
    static constexpr double RunePolishRate = 4;
    static constexpr double RuneIncreaseRate = 7.59375;

    static constexpr int DailyDungeonTicket = 5;
    static constexpr int RuneMaxCount = 4;
    static constexpr int MaxConPvpCount = 2;
    static constexpr int MaxDefenseTicket = 1;
    static constexpr int PetMaxUpgrade = 5;
    /// Fragments for each upgrade. Row 1 is for pets of rank "A".
    static constexpr std::array<std::array<int, 5>, 2> PetUpgradePrice{
        {{10, 20, 50, 100, 150}, {15, 30, 75, 150, 225}}};

    static constexpr int InGameNormalLayerMask = 1 << 8;
    static constexpr int InGameDeadLayerMask = 1 << 9;
};

}  // namespace lantern
