#pragma once

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace lantern {

class Image;
class Text;
struct RuneInfo;

/// The lines of one rune, in the texts below this object: as it is, or after one more level or polish.
class RuneDescription : public Component {
public:
    MEMBER_ENUM(Type, Normal, ForUpgrade, ForPolish);

    Type type = Type::Normal;
    FIELDS(RuneDescription, Component, type)

    /// None hides every line.
    void SetRuneInfo(const Shared<RuneInfo>& runeInfo) const;
};

/// The cell of one of a character's four rune slots. The slot's name and picture are those it is made with.
class Rune : public Component {
public:
    Ref<Image> imageIcon;
    Ref<Text> textName;
    Ref<Text> textLevel;
    Ref<GameObject> imageSelected;
    Ref<Image> imageNotice;
    Ref<RuneDescription> runeDescription;
    FIELDS(Rune, Component, imageIcon, textName, textLevel, imageSelected, imageNotice, runeDescription)

    Shared<RuneInfo> runeInfo;

    /// A click on the button of its own object.
    Event<const Ref<Rune>&> eventSelectRune;

    const std::string& runeName() const;
    const Sprite& runeSprite() const;

    void SetRuneInfo(Shared<RuneInfo> info);

protected:
    void Awake() override;
};

/// "Lv3", or with a polish "Lv3(2)".
std::string RuneLevelText(int level, int polish);
/// How a request names a rune.
Json RuneAddress(const RuneInfo& rune);

}  // namespace lantern
