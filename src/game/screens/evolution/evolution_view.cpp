/*
 * Shows the selected character's soul upgrade, grade and next skill, and sends the requests to
 * upgrade, evolve and reset. RefreshInfos redraws from currentAttr after a change of upgrade,
 * grade or the breakthrough6 stat, and after a successful reply. Upgrading and evolving are
 * checked twice by the same method, before the popup opens and again on confirmation, and then go
 * through SendLocked, which holds both buttons off until the reply. A reset uses Send directly.
 * Replies change the character found by its index, which need not be the one shown by then.
 */
#include "game/screens/evolution/evolution_view.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/growth_rules.h"
#include "game/combat/skills/skill.h"
#include "game/combat/skills/skill_user.h"
#include "game/foundation/rules/game_const.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/text_reward.h"
#include "game/profile/server_action.h"
#include "game/profile/user.h"
#include "game/screens/evolution/popup_get_stone.h"
#include "game/screens/evolution/popup_soul_upgrade.h"
#include "game/screens/evolution/stat_description.h"
#include "game/screens/icons/character_icon_ui.h"
#include "game/screens/skills/skill_text.h"

namespace lantern {
namespace {

// The result is always false, so a check can show its reason and fail in one statement.
bool Refuse(std::string reason) {
    AlertUI::ShowAlert(std::move(reason));
    return false;
}

/// The stage bonuses count the characters of the top grade.
void AnnounceGradeBonus() {
    User::instance->CallEventChangeUserStat(UserStat::stageExpUpBy6);
}

}  // namespace

REGISTER_COMPONENT(EvolutionView);

void EvolutionView::Awake() {
    FollowSelection();
    buttonUpgrade->onClick.Add(this, &EvolutionView::OnClickPopupUpgrade);
    buttonEvolve->onClick.Add(this, &EvolutionView::OnClickPopupEvolve);
    buttonReset->onClick.Add(this, &EvolutionView::OnClickReset);
    buttonGetStone->onClick.Add(this, &EvolutionView::OnClickGetStone);
    buttonStoneHelp->onClick.Add(this, &EvolutionView::OnClickStoneHelp);
    popupEvolve->eventOnConfirm.Add(this, &EvolutionView::OnClickEvolution);
    popupSoulUpgrade->eventOnConfirm.Add(this, &EvolutionView::OnClickSoulUpgrade);
    popupReset->eventOnConfirm.Add(this, &EvolutionView::OnClickResetConfirm);

    User& user = *User::instance;
    user.EventChangeStoneChargeCount.Add(this, &EvolutionView::SetGetStoneInfo);
    user.EventUpdateUserInfoInt.Add(this, &EvolutionView::OnChangeResetTicket);
    user.EventChangeUserStat.Add(this, &EvolutionView::OnChangeUserStat);
    // The events report later changes, so stones and tickets are drawn once here.
    SetGetStoneInfo();
    SetResetTicket();
}

void EvolutionView::Follow(AttributeContainer& attr) {
    // The grade enters into the upgrade limit as well, so either change needs the full redraw.
    attr.eventChangeUpgrade.Add(this, &EvolutionView::RefreshInfos);
    attr.eventChangeGrade.Add(this, &EvolutionView::RefreshInfos);
}

void EvolutionView::OnChangeUserStat(UserStat stat, double) {
    // The upgrade limit is computed from the user's stats, so it has to be drawn again here. Other
    // stats, including the one AnnounceGradeBonus raises, are ignored.
    if (stat == UserStat::breakthrough6) RefreshInfos();
}

void EvolutionView::OnChangeResetTicket(const std::string& key, int) {
    // The event carries the name of the value that changed, and other names have no effect here.
    if (key == "resetTicket") SetResetTicket();
}

int EvolutionView::GetMaxUpgrade(const AttributeContainer& attr) {
    return UpgradeLimit(attr.characterInfo()->grade, User::instance->userStats);
}

void EvolutionView::RefreshInfos() {
    // Stat events can arrive while no character is shown.
    if (!currentAttr) return;
    RefreshButtons();
    ShowUpgrade();
    ShowEvolution();
}

void EvolutionView::RefreshButtons() const {
    // SendLocked calls this on both sides of a request, so pending_ must be up to date first. A
    // character of grade 0 keeps both buttons off.
    buttonUpgrade->interactable = buttonEvolve->interactable = !pending_ && currentAttr->characterInfo()->grade > 0;
}

void EvolutionView::ShowUpgrade() const {
    const int upgrade = currentAttr->characterInfo()->upgrade;
    const int limit = GetMaxUpgrade(*currentAttr);
    // With a limit of 5, upgrade 4 shows +4, 4/5 and a price; upgrade 5 shows +5(MAX), 5/5 and MAX
    // as the price. A limit of 0 shows MAX in place of 0/0.
    const bool open = upgrade < limit;
    textUpgrade->text = limit == 0 ? "영혼강화 (MAX)" : fmt::format("영혼강화 +{}{}", upgrade, open ? "" : "(MAX)");
    statDescription->SetVisible(open);
    textCurrentUpgrade->text = limit == 0 ? "MAX" : fmt::format("{}/{}", upgrade, limit);
    textPriceUpgrade->text = open ? FormatGrouped(User::instance->GetCharacterUpgradePrice(currentAttr)) : "MAX";

    // A nonzero stoneType marks a character that takes high stones alone, so the plain stone's
    // icon gives way to a notice.
    const bool highOnly = currentAttr->csvData->stoneType != 0;
    imageStone->Owner().SetActive(!highOnly);
    textAlertHighStone->SetActive(highOnly);
    textAlertAllStone->SetActive(!highOnly);
}

void EvolutionView::ShowEvolution() const {
    const int grade = currentAttr->characterInfo()->grade;
    const bool open = grade < GameConst::CharacterMaxGrade;
    ShowStars(*grades, grade);
    textPriceEvolve->text = open ? FormatGrouped(User::instance->GetCharacterEvolvePrice(currentAttr)) : "MAX";
    textNext->text = open ? "진화까지 필요한 영혼강화" : "최대 영혼강화";

    const auto& skills = currentAttr->skillUser->skillContainer.skills;
    // The grade is the index of the skill that the next evolution concerns: at grade 2 with four
    // skills it is skills[2], the third. There is none at the top grade or past the end of the
    // list. std::ssize is signed, which keeps the comparison with an int free of conversion.
    const Ref<Skill> next = open && grade < std::ssize(skills) ? skills[grade] : nullptr;
    for (const auto& text : {textSkillTitle, textSkillDesc}) text->Owner().SetActive(next != nullptr);
    if (!next) return;
    textSkillTitle->text = next->GetTitleText();
    textSkillDesc->text = DescribeSkill(*next);
}

void EvolutionView::SetGetStoneInfo() {
    const int bought = User::instance->userInfo->stoneChargeCount;
    // The count of purchases is the index into both tables, so the first purchase reads entry 0.
    // Testing the limit first keeps a used-up count from being looked up.
    const bool open = bought < GameConst::MaxSoulStoneChargeCount;
    iconNotice->SetActive(bought == 0);
    textGetStonePrice->text = open ? FormatGrouped(GameConst::SoulStoneChargeFees.at(bought)) : "-";
    textStone->text = open ? fmt::format("+{}", GameConst::SoulStoneCharges.at(bought)) : "-";
}

void EvolutionView::SetResetTicket() {
    textResetTicket->text = FormatGrouped(User::instance->userInfo->resetTicket);
}

bool EvolutionView::MayUpgrade() const {
    const CharacterInfo& record = *currentAttr->characterInfo();
    // The limit comes before the stones, so a character that cannot rise further is not reported
    // as short of stones.
    if (record.upgrade >= GetMaxUpgrade(*currentAttr)) return Refuse("더 이상 영혼강화할 수 없습니다");
    const UserInfo& info = *User::instance->userInfo;
    const int stoneType = currentAttr->csvData->stoneType;
    // The split already takes the plain stones at hand into account, so what remains to compare is
    // the part due in high stones.
    if (info.highStone < SplitStonePrice(CharacterUpgradePrice(record), stoneType, info.stone).high)
        return Refuse(stoneType != 0 ? "상급 영혼석이 부족합니다." : "영혼석이 부족합니다.");
    return true;
}

bool EvolutionView::MayEvolve() const {
    const CharacterInfo& record = *currentAttr->characterInfo();
    if (record.grade >= GameConst::CharacterMaxGrade) return Refuse("더 이상 진화할 수 없습니다");
    // Evolving needs a full upgrade: with a limit of 5, upgrade 4 is refused and 5 goes on to the
    // gem check.
    if (record.upgrade < GetMaxUpgrade(*currentAttr)) return Refuse("영혼강화를 더 올려야 합니다.");
    if (User::instance->userInfo->dia < CharacterEvolvePrice(record)) return Refuse("보석이 부족합니다.");
    return true;
}

void EvolutionView::Send(const ServerAction& action, Change change) {
    // The index is taken at the click, because currentAttr may be another character when the reply
    // comes.
    const int idx = currentAttr->myCharacterIdx;
    action.Send(this, Json::Object({{"myCharacterIdx", idx}}), [this, idx, change = std::move(change)](const Json&) {
        change(*User::instance->GetAttributeContainerByIdx(idx));
        // This redraws whichever character is shown by then.
        RefreshInfos();
    });
}

void EvolutionView::SendLocked(ServerAction action, Change change) {
    pending_ = true;
    RefreshButtons();
    // Attached before the action is sent, so that the reply can release the buttons.
    action.OnReply([this](const Json&) {
        pending_ = false;
        RefreshButtons();
    });
    Send(action, std::move(change));
}

void EvolutionView::OnClickPopupUpgrade() {
    if (!MayUpgrade()) return;
    popupSoulUpgrade->SetPriceAndType(CharacterUpgradePrice(*currentAttr->characterInfo()),
                                      currentAttr->csvData->stoneType);
}

void EvolutionView::OnClickSoulUpgrade() {
    // Checked again because the stones or the limit may have changed while the popup was open.
    if (MayUpgrade())
        SendLocked({"/upgradeCharacter", "영혼강화"}, [](AttributeContainer& attr) { attr.AddUpgrade(1); });
}

void EvolutionView::OnClickPopupEvolve() {
    if (MayEvolve()) popupEvolve->SetPrice(FormatGrouped(User::instance->GetCharacterEvolvePrice(currentAttr)));
}

void EvolutionView::OnClickEvolution() {
    if (!MayEvolve()) return;
    SendLocked({"/evolveCharacter", "진화"}, [](AttributeContainer& attr) {
        // Upgrades count within a grade, so evolving starts them over: grade 2 with a full upgrade
        // becomes grade 3 with +0. The bonus is announced last, so listeners see the new grade.
        attr.SetUpgrade(0);
        attr.AddGrade(1);
        AnnounceGradeBonus();
    });
}

void EvolutionView::OnClickReset() {
    const int refund = currentAttr->GetTotalUpgradePrice();
    // A refund of 0 means there is nothing to give back, so the popup does not open.
    if (refund == 0) return AlertUI::ShowAlert("더 이상 초기화할 수 없는 소녀입니다.");
    const int stoneType = currentAttr->csvData->stoneType;
    popupReset->SetPriceAndType(
        fmt::format("+{}", refund), stoneType,
        TextReward::IconOf(stoneType != 0 ? TOLReward::Type::highStone : TOLReward::Type::stone));
}

void EvolutionView::OnClickResetConfirm() {
    // The ticket is checked on confirmation, so the refund can be looked at without one.
    if (User::instance->userInfo->resetTicket <= 0) return AlertUI::ShowAlert("영혼 초기화 물약이 부족합니다.");
    // Sent without touching pending_, so the upgrade and evolve buttons keep their state during a
    // reset.
    Send({"/resetCharacter", "영혼강화 초기화"}, [](AttributeContainer& attr) {
        attr.ResetUpgrade();
        AnnounceGradeBonus();
    });
}

void EvolutionView::OnClickGetStone() {
    // The same limit as in SetGetStoneInfo, where reaching it turns the price into a dash.
    if (User::instance->userInfo->stoneChargeCount >= GameConst::MaxSoulStoneChargeCount)
        return AlertUI::ShowAlert("오늘은 더 이상 영혼석을 획득할 수 없습니다");
    popupGetStone->OpenPopup();
}

void EvolutionView::OnClickStoneHelp() {
    popupStoneHelp->Owner().SetActive(true);
}

}  // namespace lantern
