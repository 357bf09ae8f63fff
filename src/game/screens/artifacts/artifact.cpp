/*
 * Draws an owned artifact into a slot and keeps the one selection that all slots share.
 * SetArtifactInfo fills or hides the slot, while a click moves the static selection here before it
 * raises the static event, so listeners already find the new selection in place.
 */
#include "game/screens/artifacts/artifact.h"

#include "engine/core/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/artifact_rules.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/level_csv_data.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

REGISTER_COMPONENT(Artifact);

void Artifact::Awake() {
    // A slot that only shows has no imageSelected either, so it must leave before that is used.
    if (!button) return;
    button->onClick.Add(this, &Artifact::OnClickArtifact);
    // A slot made while the frame is closed may hold the selection before it wakes.
    imageSelected->SetActive(selecectedArtifact == this);
}

int Artifact::GetMaxLevel() const {
    return ArtifactMaxLevel(artifactInfo->grade);
}

void Artifact::SetArtifactInfo(Shared<ArtifactInfo> info) {
    artifactInfo = std::move(info);
    Owner().SetActive(artifactInfo != nullptr);
    if (!artifactInfo) return;

    const int level = artifactInfo->level;
    imagePicture->sprite = Sprite::Load("Images/UI/Artifact/" + artifactInfo->uniqueId);
    ShowStars(*grades, artifactInfo->grade);
    textLevel->text = fmt::format("Lv{}", level);
    textBreakthrough->text = fmt::format("레벨 {}/{}", level, GetMaxLevel());
    // The percentage depends on the level alone; the artifact's own row supplies just the
    // description.
    textDesc->text = fmt::format("{}\n+{}%", ArtifactCsvData::dict.At(artifactInfo->uniqueId).desc,
                                 FormatGrouped(LevelCsvData::dict.at(level).artifactValue, 2));
}

void Artifact::OnClickArtifact() {
    TakeSelection();
    eventSelectArtifact.Raise(*this);
}

void Artifact::TakeSelection() {
    // The old mark goes off before the new one goes on. In the other order, selecting the same
    // slot again would leave it unmarked.
    if (selecectedArtifact) selecectedArtifact->imageSelected->SetActive(false);
    selecectedArtifact = this;
    imageSelected->SetActive(true);
}

}  // namespace lantern
