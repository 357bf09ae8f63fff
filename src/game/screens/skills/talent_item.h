#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace lantern {

class Button;
class Image;
class Text;
struct TalentCsvData;

/// One rank of the talent tab, with its three choices. Each list has an entry for each choice.
class TalentItem : public Component {
public:
    std::vector<Ref<Text>> textNames;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<GameObject>> applyedMarks;
    std::vector<Ref<Image>> imageFrames;
    Ref<GameObject> grades;
    Ref<Image> imageLock;
    Sprite spriteNormal, spriteActivate;
    FIELDS(TalentItem, Component, textNames, buttons, applyedMarks, imageFrames, grades, imageLock, spriteNormal,
           spriteActivate)

    const TalentCsvData* data = nullptr;
    /// With the choice.
    Event<TalentItem&, int> eventClickItem;

    void SetData(const TalentCsvData& row);
    void SetLock(bool locked) const;
    /// Moves the mark of the applied choice, and the highlight. An index without a choice clears them.
    void ApplyTalent(int idx) const;
    void SetActivate(int idx) const;
    void SetNormal() const { SetActivate(-1); }

protected:
    void Awake() override;
};

}  // namespace lantern
