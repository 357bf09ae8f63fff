/*
 * Lists the selected character's level, power and attributes, and offers her for purchase while
 * she is not owned. RefreshInfos redraws everything from `currentAttr`; the events of the
 * character, her talents and adventures, and the player's shared stats lead to it. The rows are
 * found by child position, so the layout and the code must keep the same order. Buying goes from
 * the button through a price check to the confirmation popup, and from there to the server.
 */
#include "game/screens/management/stat_view.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/adventure_container.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/growth_rules.h"
#include "game/character/talent_container.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/adventure_csv_data.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

// The value sits in the row's first child. The returned reference lets callers write straight into
// that text.
std::string& ValueText(const GameObject& rows, int row) {
    return rows.Child(row)->Child(0)->GetComponent<Text>()->text;
}

}  // namespace

REGISTER_COMPONENT(StatView);

void StatView::Awake() {
    // Views of another type register nothing here: they neither follow the selection nor react to
    // the buttons.
    if (type != Type::CharacterButton) return;
    FollowSelection();
    buttonStatHelp->onClick.Add(this, &StatView::OnClickStatHelp);
    User::instance->userInfo->EventChangeStatAllAdd.Add(this, &StatView::RefreshInfos);
    buttonBuyNow->onClick.Add(this, &StatView::OnClickPopupBuy);
    popupBuyCharacter->eventOnConfirm.Add(this, &StatView::OnClickBuyConfirm);
}

void StatView::Start() {
    if (type == Type::CharacterButton) StageSystem::instance->eventClearStage.Add(this, &StatView::OnClearStage);
}

void StatView::Follow(AttributeContainer& attr) {
    for (Event<>* event : {&attr.eventChangeUpgrade, &attr.eventChangeGrade, &attr.eventChangeLevel})
        event->Add(this, &StatView::RefreshInfos);
    attr.eventChangeItem.Add(this, &StatView::RefreshInfos);
    attr.eventChangeRune.Add(this, &StatView::RefreshInfos);
    attr.talentContainer->eventApplyTalent.Add(this, &StatView::OnChangeTalent);
    attr.adventureContainer->eventUpgradeAdventure.Add(this, &StatView::OnUpgradeAdventure);
}

void StatView::LateUpdate() {
    // However often the flag was raised since the last frame, there is one refresh. The flag is
    // cleared first, so a request made during the refresh survives until the next frame.
    if (std::exchange(needRefreshInfos, false)) RefreshInfos();
}

void StatView::OnUpgradeAdventure(Adventure& adventure) {
    using enum AdventureCsvData::UpgradeType;
    const auto raised = adventure.data->upgradeType;
    // Adventure upgrades of other kinds do not cause a redraw.
    if (raised == equipIncrease || raised == statIncrease) RefreshInfos();
}

// Divides the buff multiplier out of the final value, so that passing buffs do not show: a final
// 150 under a multiplier of 1.5 gives 100. The multiplier must not be zero.
double StatView::Unbuffed(AttributeType attribute) const {
    return currentAttr->FinalValue(attribute) / currentAttr->stats[ValueType::MultiplyBuff][attribute];
}

void StatView::RefreshInfos() {
    // Player-wide events can arrive while no character is selected.
    if (!currentAttr) return;
    textLevel->text = FormatGrouped(currentAttr->characterInfo()->level);
    textPower->text = NumberHelper::GetNumString(currentAttr->GetPower());
    textAttack->text = NumberHelper::GetNumString(Unbuffed(AttributeType::attack));
    textMaxLife->text = NumberHelper::GetNumString(Unbuffed(AttributeType::life));

    // Any attack type other than physical is presented as magical.
    const bool physical = currentAttr->csvData->attackType == AttackType::physical;
    textAttackTitle->text = physical ? "공격력 [물리]" : "공격력 [마법]";
    statPhysical->SetActive(physical);
    statMagical->SetActive(!physical);

    ShowMainStats();
    ShowSecondaryStats();
    ShowOwnership();
}

void StatView::ShowMainStats() const {
    using enum AttributeType;
    const auto value = [this](AttributeType stat) { return NumberHelper::GetNumString(Unbuffed(stat)); };
    const auto rank = [this](AttributeType stat) {
        // Ranks are taken from the final value as it is, without dividing out the buff.
        return "(" + FormatGrouped(currentAttr->FinalValue(stat), 2) + ")";
    };
    const struct {
        AttributeType stat, rank;
        const char *mainTitle, *otherTitle;
        Text& title;
        GameObject& mark;
    } rows[] = {
        {strength, strengthRank, "힘 - 공격력(치명타 저항, 극대화 효과)", "힘 - (치명타 저항, 극대화 효과)",
         *textStrengthTitle, *statStr},
        {agility, agilityRank, "민첩 - 공격력(회피, 적중)", "민첩 - (회피, 적중)", *textAgilityTitle, *statAgi},
        {intellect, intellectRank, "지능 - 공격력(치명타 회피, 극대화 적중도)", "지능 - (치명타 회피, 극대화 적중도)",
         *textIntellectTitle, *statInt},
    };

    int index = 0;
    for (const auto& row : rows) {
        // Just the stat that the character's table row names as hers gets its value, the attack
        // title, bold type and the mark. The other two show their rank alone.
        const bool isMain = row.stat == currentAttr->csvData->statType;
        ValueText(*stat2, index++) = (isMain ? value(row.stat) : "") + rank(row.rank);
        row.title.text = isMain ? row.mainTitle : row.otherTitle;
        row.title.bold = isMain;
        row.mark.SetActive(isMain);
    }
    // After the three rows `index` is 3, so stamina lands in the fourth. It is never a main stat
    // here and shows value and rank for everyone.
    ValueText(*stat2, index) = value(stamina) + rank(staminaRank);
}

void StatView::ShowSecondaryStats() const {
    constexpr int kFirst = static_cast<int>(AttributeType::criticalRatePoint);
    // Walks the enum itself, so the attributes from `criticalRatePoint` to `healUp` must stay
    // contiguous and in the order of the children of `stat3`. An attribute inserted between them
    // needs a row of its own at the same place.
    for (int index = kFirst; index <= static_cast<int>(AttributeType::healUp); ++index) {
        const auto stat = static_cast<AttributeType>(index);
        // The points come first, then the rate as a percentage: a rate of 0.125 reads as 12.50%.
        ValueText(*stat3, index - kFirst) = fmt::format("{} ({}%)", FormatGrouped(Unbuffed(stat), 2),
                                                        FormatFixed(currentAttr->GetRateOri(stat) * 100, 2));
    }
}

void StatView::ShowOwnership() const {
    const CharacterCsvData& row = *currentAttr->csvData;
    const bool owned = currentAttr->characterInfo()->grade > 0;
    recommendStat->Owner().SetActive(owned);
    // A character of stone type 0 is not offered for purchase, even while she is not owned.
    buttonBuyNow->Owner().SetActive(!owned && row.stoneType != 0);
    if (owned) {
        textOpenLevel->Owner().SetActive(false);
        recommendStat->text = "추천 보조 능력 - " + row.recommendStat;
        return;
    }
    const int price = User::instance->GetCharacterBuyPrice(currentAttr);
    // A negative price means that she cannot be bought yet, so a dash stands in its place.
    textBuyPrice->text = price < 0 ? "-" : FormatGrouped(price);
    if (row.openType == CharacterCsvData::OpenType::Get) {
        textOpenLevel->text = fmt::format("스테이지 {} 승리시 무료로 획득", row.openLevel);
        textOpenLevel->Owner().SetActive(true);
    }
}

void StatView::OnClickStatHelp() {
    popupStatHelp->Owner().SetActive(true);
}

void StatView::OnClickPopupBuy() {
    // The price is asked for again at the click, not read back from the label. Its sign must be
    // tested before the gem balance, because a negative price would pass the balance check.
    const int price = User::instance->GetCharacterBuyPrice(currentAttr);
    const int openLevel = currentAttr->csvData->openLevel;
    if (price < 0) {
        // Names two stages: with an `openLevel` of 30 and a `kFarthestPurchase` of 10, buying
        // starts at stage 20 and she comes free at 30.
        AlertUI::ShowAlert(fmt::format(
            "최소 스테이지 {}에서 승리해야 보석으로 획득할 수 있습니다.\n스테이지 {}에서 승리시 무료로 획득",
            openLevel - kFarthestPurchase, openLevel));
    } else if (User::instance->userInfo->dia < price) {
        AlertUI::ShowAlert("보석이 부족합니다.");
    } else {
        popupBuyCharacter->SetPrice(FormatGrouped(price));
    }
}

// Sends the id of the character selected at the moment of confirming. The buy button is locked
// during the request.
void StatView::OnClickBuyConfirm() {
    // The reply's "newCharacter" reaches the profile, and through her events this view.
    ServerAction("/buyCharacter", "소녀 획득")
        .Locking({buttonBuyNow})
        .Send(this, Json::Object({{"uniqueId", currentAttr->csvData->uniqueId}}));
}

}  // namespace lantern
