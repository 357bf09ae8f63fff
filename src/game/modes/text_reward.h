#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/foundation/rules/tol_reward.h"

namespace lantern {

class Image;
class Text;

/// Shows one reward: its icon, and its amount in its colour. A pack shows what it would pay now, whatever amount
/// it is given.
class TextReward : public Component {
public:
    TOLReward::Type type = TOLReward::Type::none;
    Ref<Text> text;
    Ref<Image> icon;
    FIELDS(TextReward, Component, type, text, icon)

    /// Loads the icons, once for each scene.
    static void LoadResources();
    /// What a pack of that type pays now; none for any other type.
    static std::optional<double> PackAmount(TOLReward::Type packType);
    static Sprite IconOf(TOLReward::Type rewardType);

    void SetType(TOLReward::Type rewardType);
    void SetRewardText(double value, const std::string& addText = {});

    void SetReward(TOLReward::Type rewardType, double value);
    void SetReward(TOLReward::Type rewardType, std::string amountText);
    /// Without a reward these two hide the icon and the text.
    void SetReward(const TOLReward* reward, double multiply, const std::string& addText = {});
    void SetReward(const TOLReward* reward, std::string amountText);

private:
    void Awake() override { SetType(type); }
};

}  // namespace lantern
