/*
 * Fills a character icon from plain values, looking up the picture through the character table,
 * and greys or whitens its parts on request. Filling a slot also shows it again after it was
 * emptied.
 */
#include "game/screens/icons/character_icon_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/screens/icons/character_icon_system.h"

namespace lantern {

void ShowStars(const GameObject& stars, int count) {
    // A count of zero hides all the stars, and one above the number of children shows them all.
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i)->SetActive(i < count);
}

void CharacterIconUI::SetData(const std::string& name, int level, int grade, int upgrade, float expRate,
                              double power) const {
    SetShown(true);
    // Pictures are filed by the row's `prefab`, not by the table key, hence the detour through the
    // table.
    icon->sprite = CharacterIconSystem::instance->GetIconSprite(CharacterCsvData::dict.At(name).prefab);
    // Level 12 with upgrade 3 reads "Lv12 +3"; with upgrade 0 it reads "Lv12".
    textLevel->text = upgrade == 0 ? fmt::format("Lv{}", level) : fmt::format("Lv{} +{}", level, upgrade);
    ShowStars(*grades, grade);
    if (expProgressBar) expProgressBar->fillAmount = expRate;
    if (textPower) textPower->text = NumberHelper::GetNumString(power);
}

void CharacterIconUI::SetIconColor(bool white) const {
    icon->color = textLevel->color = white ? kWhite : kGrey;
}

void CharacterIconUI::SetGradesColor(bool white) {
    // Hidden stars too: the character may earn them later.
    if (gradeImages.empty()) gradeImages = grades->GetComponentsInChildren<Image>(Hidden::Include);
    for (const auto& image : gradeImages) image->color = white ? kWhite : kGrey;
}

void CharacterIconUI::SetShown(bool shown) const {
    icon->Owner().SetActive(shown);
    textLevel->Owner().SetActive(shown);
    grades->SetActive(shown);
}

}  // namespace lantern
