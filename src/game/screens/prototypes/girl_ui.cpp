/*
 * Fills a character's card from her attributes and gates its button by the price of the next
 * level. `Init` sets the character and draws the card. After that, gold events only switch the
 * button, and a click compares gold and price again before it raises the level and redraws.
 */
#include "game/screens/prototypes/girl_ui.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/profile/user.h"

namespace lantern {

REGISTER_COMPONENT(GirlUI);

void GirlUI::Awake() {
    User::instance->EventChangeGold.Add(this, &GirlUI::OnChangeGold);
    buttonAction->onClick.Add(this, &GirlUI::UpgradeLevel);
}

void GirlUI::OnEnable() {
    OnChangeGold(User::instance->userInfo->GetGold());
}

void GirlUI::Init(const Ref<AttributeContainer>& attr) {
    attributeContainer = attr;
    RefreshData();
    OnChangeGold(User::instance->userInfo->GetGold());
}

void GirlUI::RefreshData() const {
    const AttributeContainer& attr = *attributeContainer;
    textRank->text.clear();
    textName->text = fmt::format("{} Lv.{}", attr.csvData->name, attr.characterInfo()->level);
    textAttack->text = FormatGrouped(attr.attack);
    textLife->text = FormatGrouped(attr.MaxLife());
    textPrice->text = FormatGrouped(GetPrice());
}

float GirlUI::GetPrice() const {
    // Level 1 costs 100 and level 10 about 1259, as the price grows slightly faster than the
    // level.
    return 100 * std::pow(static_cast<float>(attributeContainer->characterInfo()->level), 1.1F);
}

void GirlUI::OnChangeGold(double gold) {
    // Gold can change, or the card be enabled, before `Init` has set a character, and without her
    // level there is no price.
    if (attributeContainer) buttonAction->interactable = GetPrice() <= gold;
}

void GirlUI::UpgradeLevel() {
    if (!attributeContainer || User::instance->userInfo->GetGold() < GetPrice()) return;
    attributeContainer->AddLevel(1);
    RefreshData();
}

}  // namespace lantern
