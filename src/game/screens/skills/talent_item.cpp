/*
 * Shows one rank's choices and raises an event with the item and the choice's index on a click.
 * Marks and frames change only when the owner calls for it.
 */
#include "game/screens/skills/talent_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {

REGISTER_COMPONENT(TalentItem);

void TalentItem::Awake() {
    // The item's place among its siblings gives its stars: the first shows one.
    ShowStars(*grades, Owner().SiblingIndex() + 1);
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->onClick.Add(this, [this, i] { eventClickItem.Raise(*this, i); });
}

void TalentItem::SetData(const TalentCsvData& row) {
    // Keeps a pointer and no copy, so the table row has to outlive its use here.
    data = &row;
    for (std::size_t i = 0; i < textNames.size(); ++i) textNames[i]->text = row.talents.at(i).name;
}

void TalentItem::SetLock(bool locked) const {
    imageLock->Owner().SetActive(locked);
}

void TalentItem::ApplyTalent(int idx) const {
    for (int i = 0; i < std::ssize(applyedMarks); ++i) applyedMarks[i]->SetActive(i == idx);
}

void TalentItem::SetActivate(int idx) const {
    for (int i = 0; i < std::ssize(imageFrames); ++i) imageFrames[i]->sprite = i == idx ? spriteActivate : spriteNormal;
}

}  // namespace lantern
