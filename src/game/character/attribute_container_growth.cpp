// A stat block's experience, evolution and soul upgrades.

#include "game/character/adventure.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/growth_rules.h"
#include "game/combat/battlefield.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"

namespace lantern {
namespace {

/// The preview grows by a tenth of the level's value with each soul upgrade, whatever the real multipliers do.
std::string PreviewText(double tableValue, int level, int upgrades) {
    // With 3 upgrades the factor is 1.3, so a table value of 100 at a level factor of 2 reads as
    // 260.
    return NumberHelper::GetNumString((1 + 0.1 * upgrades) * LevelFactor(level) * tableValue);
}

}  // namespace

// `GainExp` changes the record and calls back for a level change, where the stats are rebuilt
// before listeners hear of it. The experience event follows even when no level was gained.
// `Training` passes a negative amount to spend experience.
int AttributeContainer::AddExp(double addExp) {
    const int gained = GainExp(*characterInfo_, addExp, [this] {
        UpdateAttributes();
        eventChangeLevel.Raise();
    });
    eventChangeExp.Raise();
    return gained;
}

void AttributeContainer::AddLevel(int addLevel) {
    characterInfo_->level += addLevel;
    UpdateAttributes();
    eventChangeLevel.Raise();
}

float AttributeContainer::GetExpRatio() const {
    return static_cast<float>(characterInfo_->exp / LevelRow(characterInfo_->level).needExp);
}

bool AttributeContainer::IsFullExp() const {
    // An exact comparison: experience that differs from the need at all does not count as full.
    return characterInfo_->exp == LevelRow(characterInfo_->level).needExp;
}

void AttributeContainer::AddGrade(int addGrade) {
    characterInfo_->grade += addGrade;
    // Reaching grade 1 makes an unowned character a usable one, so her object is switched on,
    // unless a PvP battle is under way.
    if (characterInfo_->grade == 1 && !Battlefield::Current().pvpUnderWay.Ask(false)) Owner().SetActive(true);
    UpdateAttributes();
    eventChangeGrade.Raise();
}

void AttributeContainer::AddUpgrade(int addUpgrade) {
    SetUpgrade(characterInfo_->upgrade + addUpgrade);
}

void AttributeContainer::SetUpgrade(int upgrade) {
    characterInfo_->upgrade = upgrade;
    UpdateAttributes();
    eventChangeUpgrade.Raise();
}

void AttributeContainer::ResetUpgrade() {
    // The grade is set first, so that the rebuild inside `SetUpgrade` covers both changes. The
    // grade event comes last, when the stats are current.
    characterInfo_->grade = csvData->openGrade;
    SetUpgrade(0);
    eventChangeGrade.Raise();
}

const std::array<int, 7>& AttributeContainer::GetCharacterAccUpgrade() {
    return AccumulatedUpgrades();
}

int AttributeContainer::GetTotalUpgrade() const {
    return TotalUpgrade(*characterInfo_);
}

int AttributeContainer::GetTotalUpgradePrice() const {
    return TotalUpgradePrice(*characterInfo_, csvData->openGrade);
}

// Returns a reference to `upgradeStrs`, which the next call of this method or of
// `GetUpgradeString` overwrites. Copy the texts to keep them.
const std::array<std::string, 2>& AttributeContainer::GetBaseStatString() {
    const int level = characterInfo_->level;
    upgradeStrs = {"공격력 +" + PreviewText(csvData->attack, level, GetTotalUpgrade()),
                   "최대생명력 +" + PreviewText(csvData->life, level, GetTotalUpgrade())};
    return upgradeStrs;
}

const std::array<std::string, 2>& AttributeContainer::GetUpgradeString() {
    // Refills both lines first, so that repeated calls do not append to an older preview. At 4
    // total upgrades the factors shown are 1.4 → 1.5.
    GetBaseStatString();
    upgradeStrs[0] += " → " + PreviewText(csvData->attack, characterInfo_->level, GetTotalUpgrade() + 1);
    upgradeStrs[1] += " → " + PreviewText(csvData->life, characterInfo_->level, GetTotalUpgrade() + 1);
    return upgradeStrs;
}

void AttributeContainer::RecalcUpgradeAdventure(const Adventure& adventure) {
    const int level = adventure.adventureInfo->level;
    // Level n is worth n - 1 steps. At level 5 the 3 steps of level 4 are taken out and 4 are
    // added; at level 2 there is nothing to take out, and at level 1 nothing happens.
    if (level >= 3) AddAdventureBonus(*adventure.data, -(level - 2));
    if (level >= 2) AddAdventureBonus(*adventure.data, level - 1);
}

}  // namespace lantern
