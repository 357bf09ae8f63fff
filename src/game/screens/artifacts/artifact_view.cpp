/*
 * Lists the owned artifacts, previews the selected one, and sends the requests to upgrade, evolve
 * and create. The selection lives in the static Artifact::selecectedArtifact, not in this view; a
 * click on a slot and a change of the owned artifacts both lead to RefreshInfos, which redraws
 * everything but the fragment count. Requests go through Send, where pending_ holds the buttons
 * off until the reply, and their success handlers change User rather than the view.
 */
#include "game/screens/artifacts/artifact_view.h"

#include "engine/core/number_format.h"
#include "engine/core/record_json.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/rules/artifact_rules.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/profile/user.h"
#include "game/screens/artifacts/artifact.h"

namespace lantern {
namespace {

constexpr const char* kTooFewFragments = "유물 조각이 부족합니다.";

Shared<ArtifactInfo> SelectedRecord() {
    // Null covers both no selected slot and a selected slot without an artifact, so callers need a
    // single test.
    return Artifact::selecectedArtifact ? Artifact::selecectedArtifact->artifactInfo : nullptr;
}

bool IsAtMaxLevel(const ArtifactInfo& artifact) {
    return artifact.level >= ArtifactMaxLevel(artifact.grade);
}

}  // namespace

REGISTER_COMPONENT(ArtifactView);

void ArtifactView::Awake() {
    buttonUpgrade->onClick.Add(this, &ArtifactView::OnClickUpgrade);
    buttonBreakthrough->onClick.Add(this, &ArtifactView::OnClickBreakthrough);
    buttonEvolve->onClick.Add(this, &ArtifactView::OnClickEvolve);
    buttonCreate->onClick.Add(this, &ArtifactView::OnClickCreate);
    artifactParent = baseArtifact->Owner().Parent();
    // The template is itself the first slot. It stays hidden until FillSlots gives it an artifact.
    baseArtifact->Owner().SetActive(false);

    User::instance->EventChangeArtifacts.Add(this, &ArtifactView::RefreshInfos);
    User::instance->EventChangeArtifactFragment.Add(this, &ArtifactView::ShowFragments);
    Artifact::eventSelectArtifact.Add(this, &ArtifactView::OnSelectArtifact);
    // The events report later changes, so the present state is drawn once by hand.
    ShowFragments(User::instance->userInfo->artifactFragment);
    RefreshInfos();
}

void ArtifactView::RefreshInfos() {
    // This has to run first, because it can move the selection to another slot, and the preview
    // and the buttons read the selection.
    FillSlots();
    ShowSelection();
    ShowCreation();
    RefreshButtons();
}

void ArtifactView::FillSlots() {
    // A new artifact shifts those after it, and the selection moves with its own.
    const auto selected = SelectedRecord();
    // The record is taken before the slots are refilled, since refilling changes what the selected
    // slot holds. A selection under another parent is left alone.
    const bool selectedHere = selected && Artifact::selecectedArtifact->Owner().IsWithin(*artifactParent);
    int filled = 0;
    for (const auto& [id, row] : ArtifactCsvData::dict) {
        const auto* owned = User::instance->userInfo->artifacts.Find(id);
        if (!owned) continue;
        // Existing children are reused in order, and a copy is made once they run out.
        const Ref<Artifact> slot = filled < artifactParent->ChildCount()
                                       ? artifactParent->Child(filled)->GetComponent<Artifact>()
                                       : Instantiate(baseArtifact, {.parent = artifactParent});
        slot->SetArtifactInfo(*owned);
        // With A and C owned and C selected, gaining B puts B in the second slot and C in the
        // third, so the mark moves to the third. TakeSelection is used because raising the event
        // would call RefreshInfos, and so this method, again.
        if (selectedHere && selected->uniqueId == id) slot->TakeSelection();
        ++filled;
    }
    emptyHint->SetActive(filled == 0);
}

void ArtifactView::ShowSelection() {
    const auto selected = SelectedRecord();
    preview->SetArtifactInfo(selected);
    selectHint->SetActive(!selected);
    // The dashes stand unless a price below replaces them: at the highest level there is no
    // upgrade price, and at the highest grade no evolution price.
    textUpgradePrice->text = textEvolvePrice->text = textBreakThroughPrice->text = "-";
    if (!selected) return;
    const User& user = *User::instance;
    if (!IsAtMaxLevel(*selected))
        textUpgradePrice->text = NumberHelper::GetNumString(user.GetArtifactUpgradePrice(*selected));
    if (selected->grade < kArtifactMaxGrade)
        textEvolvePrice->text = FormatGrouped(user.GetArtifactEvolvePrice(*selected));
}

void ArtifactView::ShowCreation() {
    const ArtifactCsvData* next = NextArtifact(*User::instance->userInfo);
    haveAll = next == nullptr;
    // `next` is null when everything has been made, so it may be read only when haveAll is false.
    // The negative price also makes OnClickCreate return at once.
    createPrice = haveAll ? -1 : User::instance->GetArtifactCreatePrice(next->initGrade);
    textCreatePrice->text = haveAll ? "-" : NumberHelper::GetNumString(createPrice);
    textCreateDesc->text = haveAll ? "모든 유물 제작 완료" : fmt::format("{}성 유물 제작 가능", next->initGrade);
    textTimeInfo->Owner().SetActive(false);
}

void ArtifactView::ShowFragments(double fragments) {
    textFragments->text = NumberHelper::GetNumString(fragments);
}

void ArtifactView::RefreshButtons() {
    // These three act on the selected artifact and need one; creating does not.
    for (const auto& button : {buttonUpgrade, buttonBreakthrough, buttonEvolve})
        button->interactable = !pending_ && SelectedRecord();
    buttonCreate->interactable = !pending_ && !haveAll;
}

void ArtifactView::Send(ServerAction action, Json body, ServerAction::Handler onSuccess) {
    // Set before the redraw, which reads it, so no second request can start from these buttons
    // while one is under way.
    pending_ = true;
    RefreshButtons();
    action.OnReply([this](const Json&) {
        pending_ = false;
        RefreshButtons();
    });
    action.Send(this, std::move(body), std::move(onSuccess));
}

void ArtifactView::OnClickUpgrade() {
    const auto selected = SelectedRecord();
    if (!selected) return;
    const User& user = *User::instance;
    if (user.GetArtifactUpgradePrice(*selected) > user.userInfo->artifactFragment)
        return AlertUI::ShowAlert(kTooFewFragments);
    if (IsAtMaxLevel(*selected)) return AlertUI::ShowAlert("더 이상 강화할 수 없습니다.");
    // The handler keeps the record from the click, so selecting another slot before the reply does
    // not send the upgrade to the wrong artifact.
    Send({"/upgradeArtifact", "강화"}, Json::Object({{"uniqueId", selected->uniqueId}}),
         [selected](const Json&) { User::instance->UpgradeArtifact(selected->uniqueId); });
}

void ArtifactView::OnClickEvolve() {
    const auto selected = SelectedRecord();
    if (!selected) return;
    const User& user = *User::instance;
    // Evolution is the counterpart of the upgrade: it requires the highest level of the present
    // grade, where upgrading stops.
    if (!IsAtMaxLevel(*selected)) return AlertUI::ShowAlert("영혼강화를 더 올려야 합니다.");
    if (user.userInfo->dia < user.GetArtifactEvolvePrice(*selected)) return AlertUI::ShowAlert("보석이 부족합니다.");
    if (selected->grade >= kArtifactMaxGrade) return AlertUI::ShowAlert("더 이상 진화 할 수 없습니다.");
    Send({"/evolveArtifact", "진화"}, Json::Object({{"uniqueId", selected->uniqueId}}),
         [selected](const Json&) { User::instance->EvolveArtifact(selected->uniqueId); });
}

void ArtifactView::OnClickCreate() {
    if (createPrice < 0) return;
    if (createPrice > User::instance->userInfo->artifactFragment) return AlertUI::ShowAlert(kTooFewFragments);
    // A missing, unknown or owned artifact throws before anything has changed.
    Send({"/createArtifact", "제작"}, Json::Object(), [](const Json& reply) {
        // The request names no artifact; the reply says which one was made, and its record is
        // built from that.
        User::instance->AddArtifact(MakeShared<ArtifactInfo>(FromJson<ArtifactInfo>(reply.At("newArtifact"))));
    });
}

}  // namespace lantern
