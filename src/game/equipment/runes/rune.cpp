/*
 * Fills one rune cell and the description lines under it, and turns a click on the cell's button
 * into an event that carries the cell itself. Setting a record stores it first, then writes the
 * level text and hands the same record to the description, so the three agree. The free functions
 * at the end give other rune code the same level text and the address that requests send.
 */
#include "game/equipment/runes/rune.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/rune_info.h"
#include "game/equipment/items/description_lines.h"

namespace lantern {

REGISTER_COMPONENT(RuneDescription);
REGISTER_COMPONENT(Rune);

void RuneDescription::SetRuneInfo(const Shared<RuneInfo>& runeInfo) const {
    if (!runeInfo) {
        ShowLines(Owner(), {});
    } else {
        ShowLines(Owner(), type == Type::ForUpgrade  ? runeInfo->GetUpgradeDescs()
                           : type == Type::ForPolish ? runeInfo->GetPolishDescs()
                                                     : runeInfo->GetDescs());
    }
}

void Rune::Awake() {
    if (imageNotice) imageNotice->Owner().SetActive(false);
    // The analyzer takes the null test in Ref's constructor as a sign that `this` may be null.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    GetComponent<Button>()->onClick.Add(this, [this] { eventSelectRune.Raise(this); });
}

const std::string& Rune::runeName() const {
    return textName->text;
}

const Sprite& Rune::runeSprite() const {
    return imageIcon->sprite;
}

void Rune::SetRuneInfo(Shared<RuneInfo> info) {
    runeInfo = std::move(info);
    // An empty slot reads "Lv0", because a polish of 0 leaves the bracket out.
    textLevel->text = runeInfo ? RuneLevelText(runeInfo->level, runeInfo->polish) : RuneLevelText(0, 0);
    runeDescription->SetRuneInfo(runeInfo);
}

std::string RuneLevelText(int level, int polish) {
    return polish > 0 ? fmt::format("Lv{}({})", level, polish) : fmt::format("Lv{}", level);
}

Json RuneAddress(const RuneInfo& rune) {
    return Json::Object({{"myCharacterIdx", rune.myCharacterIdx}, {"idx", rune.idx}});
}

}  // namespace lantern
