#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Image;
class Text;
struct PetCsvData;

/// One of a pet's five effects, locked until the pet has the star that puts it in force.
class PetSkillItem : public Component {
public:
    /// Optional.
    Ref<Image> imageFrame;
    Ref<Text> textName, textDesc;
    Ref<GameObject> grades, lockObject;
    FIELDS(PetSkillItem, Component, imageFrame, textName, textDesc, grades, lockObject)

    /// Shows effect `idx` of a pet that has `upgrade` stars.
    void SetInfo(int upgrade, const PetCsvData& csvData, int idx) const;
};

}  // namespace lantern
