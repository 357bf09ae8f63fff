#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;
class Image;
class RectTransform;
class Text;
struct QuestCsvData;

/// One row of the idle-quest list, whose timer loops once it is unlocked. A prototype: enough gold enables
/// its button, but it takes nothing, pays nothing and stores nothing.
class Quest : public Component {
public:
    Ref<Image> icon;
    Ref<Text> textLevel;
    Ref<Text> textName;
    Ref<Text> textProfit;
    Ref<Text> textRemainTime;
    Ref<Text> textUpgradeProfit;
    Ref<Text> textPrice;
    Ref<RectTransform> gauge;
    Ref<Button> buttonInfo;
    Ref<Button> buttonAction;
    FIELDS(Quest, Component, icon, textLevel, textName, textProfit, textRemainTime, textUpgradeProfit, textPrice, gauge,
           buttonInfo, buttonAction)

    const QuestCsvData* csvData = nullptr;
    /// 0 while it is locked.
    int currentLevel = 0;
    float remainTime = 0;
    /// The time that is shown.
    int remainMin = 0;
    int remainSecond = 0;
    /// The width of the full gauge.
    float baseWidth = 0;

    void SetCsvData(const QuestCsvData& row);
    double GetProfit() const;
    double GetPrice() const;
    void UpgradeOrUnlock();
    void Unlock();
    void Upgrade();
    void FixedUpdateBySystem();

protected:
    void Awake() override;

private:
    void OnChangeGold(double gold);
    void SetTimeText();
    void ShowLevel();
};

}  // namespace lantern
