#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Image;
class Text;

/// Shows the first `count` children of `stars` and hides the others.
void ShowStars(const GameObject& stars, int count);

/// Fills one character icon: picture, level, stars and, where the layout has them, experience and power.
struct CharacterIconUI {
    Ref<Image> icon;
    Ref<Text> textLevel;
    /// Its children are the stars.
    Ref<GameObject> grades;
    Ref<Image> expProgressBar;
    Ref<Text> textPower;
    RECORD(CharacterIconUI, icon, textLevel, grades, expProgressBar, textPower)

    /// Collected on first use.
    std::vector<Ref<Image>> gradeImages;

    /// `name` is a key of the character table.
    void SetData(const std::string& name, int level, int grade, int upgrade, float expRate, double power) const;
    /// An empty slot.
    void SetNullData() const { SetShown(false); }
    /// White or grey: the picture and the level, and the stars.
    void SetIconColor(bool white) const;
    void SetGradesColor(bool white);

private:
    void SetShown(bool shown) const;
};

}  // namespace lantern
