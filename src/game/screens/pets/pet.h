#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace lantern {

class Image;
class Text;
struct PetCsvData;
struct PetInfo;

/// Shows one pet: picture, name, stars, and its fragments against the price of the next star. It is a slot of the
/// grid, the detail slot, and the picture in each popup.
class Pet : public Component {
public:
    /// The frame and the notice badge are optional.
    Ref<Image> imageFrame, imageIcon, imageNotice;
    Ref<Text> textName, textCount;
    Ref<GameObject> imageSelected;
    /// Its children are the stars.
    Ref<GameObject> grades;
    FIELDS(Pet, Component, imageFrame, imageIcon, imageNotice, textName, textCount, imageSelected, grades)

    /// None until the player has held a fragment.
    Shared<PetInfo> petInfo;
    const PetCsvData* petCsvData = nullptr;
    Event<Pet&> eventSelectPet;

    /// In fragments: of the next star, or 0 at the top; and of the first.
    static int GetUpgradePrice(const PetInfo& record);
    static int GetUpgradePrice(const PetCsvData& csvData);

    int Stars() const;
    int Fragments() const;
    int NextStarPrice() const;

    void SetGrades(int grade) const;
    void SetPetInfo(Shared<PetInfo> record);
    void SetEmptyPetInfo(const PetCsvData& csvData);
    /// Shows the same pet as `other`.
    void Mirror(const Pet& other);
    /// Books a gain or a loss in the player's record, which the first gain creates, and shows it.
    void AddFragments(int count);

private:
    void Awake() override;
    void Redraw() const;
};

}  // namespace lantern
