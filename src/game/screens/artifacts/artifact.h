#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/character/rules/artifact_info.h"

namespace lantern {

class Button;
class Image;
class Text;

/// A slot that shows one owned artifact. Of all slots in the game at most one is selected.
class Artifact : public Component {
public:
    static inline Ref<Artifact> selecectedArtifact;
    static inline Event<Artifact&> eventSelectArtifact;

    /// Decoration, the same for every artifact.
    Ref<Image> imageFrame, imageIcon;
    Ref<GameObject> trenscends;
    /// Shows "Images/UI/Artifact/" and the artifact's id.
    Ref<Image> imagePicture;
    Ref<Text> textLevel, textBreakthrough, textDesc;
    /// Its children are the stars.
    Ref<GameObject> grades;
    /// A slot without these two only shows.
    Ref<GameObject> imageSelected;
    Ref<Button> button;
    FIELDS(Artifact, Component, imageFrame, imageIcon, trenscends, imagePicture, textLevel, textBreakthrough, textDesc,
           grades, imageSelected, button)

    Shared<ArtifactInfo> artifactInfo;

    int GetMaxLevel() const;
    /// None hides the slot.
    void SetArtifactInfo(Shared<ArtifactInfo> info);
    void OnClickArtifact();
    /// Moves the selection here without announcing it.
    void TakeSelection();

private:
    void Awake() override;
};

}  // namespace lantern
