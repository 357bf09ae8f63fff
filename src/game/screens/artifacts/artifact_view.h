#pragma once

#include "engine/scene/component.h"
#include "game/profile/server_action.h"

namespace lantern {

class Artifact;
class Text;

/// The artifact screen: the owned artifacts in table order, raising the selected one, and making the next.
class ArtifactView : public Component {
public:
    Ref<Button> buttonUpgrade, buttonBreakthrough, buttonCreate, buttonEvolve;
    Ref<Text> textUpgradePrice, textBreakThroughPrice, textEvolvePrice, textCreatePrice, textCreateDesc;
    Ref<Text> textTimeInfo, textTime;
    /// The first slot, and the template of the others. Its parent holds nothing but slots.
    Ref<Artifact> baseArtifact;
    /// Repeats the selected artifact beside the buttons; `selectHint` shows in its place.
    Ref<Artifact> preview;
    Ref<GameObject> selectHint, emptyHint;
    Ref<Text> textFragments;
    FIELDS(ArtifactView, Component, buttonUpgrade, buttonBreakthrough, buttonCreate, buttonEvolve, textUpgradePrice,
           textBreakThroughPrice, textEvolvePrice, textCreatePrice, textCreateDesc, textTimeInfo, textTime,
           baseArtifact, preview, selectHint, emptyHint, textFragments)

    Ref<GameObject> artifactParent;
    bool haveAll = true;
    /// In fragments; -1 when there is nothing left to make.
    double createPrice = -1;

    void RefreshInfos();
    void OnSelectArtifact(Artifact&) { RefreshInfos(); }

    void OnClickUpgrade();
    void OnClickEvolve();
    void OnClickCreate();
    /// Artifacts have no breakthrough yet.
    void OnClickBreakthrough() {}

private:
    void Awake() override;
    void FillSlots();
    void ShowSelection();
    void ShowCreation();
    void ShowFragments(double fragments);
    void RefreshButtons();
    /// Keeps all four buttons off until the reply.
    void Send(ServerAction action, Json body, ServerAction::Handler onSuccess);

    bool pending_ = false;
};

}  // namespace lantern
