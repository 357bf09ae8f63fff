/*
 * Fills a panel's texts in order and returns those in use: 5 texts and 3 lines leave 2 hidden,
 * while lines beyond the texts are dropped.
 */
#include "game/equipment/items/description_lines.h"

#include "engine/ui/text.h"

namespace lantern {

std::vector<Ref<Text>> ShowLines(const GameObject& panel, const std::vector<std::string>& lines) {
    // Includes hidden texts, so that those a shorter list switched off can return.
    auto texts = panel.GetComponentsInChildren<Text>(Hidden::Include);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        texts[index]->Owner().SetActive(index < lines.size());
        if (index < lines.size()) texts[index]->text = lines[index];
    }
    texts.resize(std::min(texts.size(), lines.size()));
    return texts;
}

}  // namespace lantern
