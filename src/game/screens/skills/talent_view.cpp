/*
 * Fills a row for each talent rank and tracks one choice, as an item and an index. A click only
 * selects and describes a choice, and the apply button then passes it to the talent container.
 * Each redraw drops the choice, since the items may now stand for another character.
 */
#include "game/screens/skills/talent_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/character_info.h"
#include "game/character/talent_container.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/foundation/rules/tables/talent_csv_data.h"
#include "game/screens/roster/character_button.h"
#include "game/screens/skills/talent_item.h"

namespace lantern {

REGISTER_COMPONENT(TalentView);

void TalentView::Awake() {
    talentItems = Owner().Find("Viewport/Content")->GetComponentsInChildren<TalentItem>();
    for (const auto& item : talentItems) item->eventClickItem.Add(this, &TalentView::OnClickItem);
    buttonApply->onClick.Add(this, &TalentView::OnClickApply);
    FollowSelection();
}

void TalentView::OnEnable() {
    // Redraws for the same character too. This view does not override `Follow`, so a grade gained
    // while it was hidden shows up here.
    OnChangeAttr(CharacterButton::GetCurrentAttr());
}

void TalentView::RefreshInfos() {
    ShowChoice(false, false);
    currentItem = nullptr;
    currentIdx = -1;

    const auto* rows = TalentCsvData::dict.Find(currentAttr->csvData->uniqueId);
    const std::vector<int>& applied = currentAttr->talentContainer->talentInfo->applyedIdxs;
    // Bounds both lists: with 5 table rows and 3 applied entries, 3 items show. A character
    // without rows shows none.
    const auto shown = rows ? std::min(std::ssize(*rows), std::ssize(applied)) : 0;
    for (int i = 0; i < std::ssize(talentItems); ++i) {
        TalentItem& item = *talentItems[i];
        item.Owner().SetActive(i < shown);
        if (i >= shown) continue;
        item.SetData((*rows)[i]);
        item.SetLock(i >= currentAttr->characterInfo()->grade);
        item.ApplyTalent(applied[i]);
        item.SetNormal();
    }
}

void TalentView::OnClickItem(TalentItem& clickItem, int idx) {
    // Clears all ranks, as only one choice is selected in the whole tab.
    for (const auto& item : talentItems) item->SetNormal();
    clickItem.SetActivate(idx);
    currentItem = &clickItem;
    currentIdx = idx;

    const TalentItemData& talent = clickItem.data->talents.at(idx);
    textTalentName->text = talent.name;
    textTalentDesc->text = talent.desc;
    // Repeats the lock rule of `RefreshInfos`: the third item has index 2 and needs grade 3. A
    // locked choice shows its text but no button.
    const auto row = std::ranges::find(talentItems, currentItem) - talentItems.begin();
    ShowChoice(true, row < currentAttr->characterInfo()->grade);
}

void TalentView::OnClickApply() {
    if (!currentItem) return;
    // Ranks count from 1 and the container's entries from 0, so rank 3 goes to index 2.
    currentAttr->talentContainer->ApplyTalent(currentItem->data->rank - 1, currentIdx);
    // Moves the mark directly, because a full redraw would drop the choice.
    currentItem->ApplyTalent(currentIdx);
}

void TalentView::ShowChoice(bool shown, bool applicable) const {
    textTalentName->Owner().SetActive(shown);
    textTalentDesc->Owner().SetActive(shown);
    buttonApply->Owner().SetActive(applicable);
}

}  // namespace lantern
