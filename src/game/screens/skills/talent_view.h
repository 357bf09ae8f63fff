#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

class Button;
class TalentItem;
class Text;

/// The talent tab: a row for each of the selected character's ranks. Any choice can be read, and one of a rank that
/// her grade has unlocked can be applied.
class TalentView : public CharacterView {
public:
    Ref<Text> textTalentName, textTalentDesc;
    Ref<Button> buttonApply;
    FIELDS(TalentView, CharacterView, textTalentName, textTalentDesc, buttonApply)

    /// Also drops the selected choice.
    void RefreshInfos() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClickItem(TalentItem& clickItem, int idx);
    void OnClickApply();
    void ShowChoice(bool shown, bool applicable) const;

    std::vector<Ref<TalentItem>> talentItems;
    Ref<TalentItem> currentItem;
    int currentIdx = -1;
};

}  // namespace lantern
