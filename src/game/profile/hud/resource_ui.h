#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lantern {

class Text;

/// The currency bar. Amounts that grow without bound show in the short form, and counts in full.
class ResourceUI : public Component {
public:
    Ref<Text> textGold;
    Ref<Text> textDia;
    Ref<Text> textStone;
    Ref<Text> textHighStone;
    Ref<Text> textIngot;
    Ref<Text> textRuneCoin;
    Ref<Text> textItemShopTicket;
    FIELDS(ResourceUI, Component, textGold, textDia, textStone, textHighStone, textIngot, textRuneCoin,
           textItemShopTicket)

private:
    void Awake() override;

    void OnChangeGold(double value);
    void OnChangeDia(int value);
    void OnChangeStone(int value);
    void OnChangeIngot(double value);
    void OnChangeRuneCoin(double value);
    void OnChangeItemShopTicket(int value);
    void OnChangeUpdateUserInfoInt(const std::string& key, int value);
};

}  // namespace lantern
