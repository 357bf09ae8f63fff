/*
 * Switches between the two upgrade lines and the note that replaces them, and fills the lines from
 * the character's upgrade strings.
 */
#include "game/screens/evolution/stat_description.h"

#include "engine/ui/text.h"
#include "game/character/attribute_container.h"

namespace lantern {

REGISTER_COMPONENT(StatDescription);

void StatDescription::SetVisible(bool value) {
    Line(0).Owner().SetActive(value);
    Line(1).Owner().SetActive(value);
    if (fullNote) fullNote->SetActive(!value);
}

void StatDescription::SetUpgradeInfo(AttributeContainer& currentAttr) {
    const auto& lines = currentAttr.GetUpgradeString();
    for (std::size_t i = 0; i < lines.size(); ++i) Line(i).text = lines[i];
}

Text& StatDescription::Line(std::size_t index) {
    // Hidden texts are collected too, so that the indices hold whether or not the lines are
    // showing.
    if (texts.empty()) texts = Owner().GetComponentsInChildren<Text>(Hidden::Include);
    return *texts.at(index);
}

}  // namespace lantern
