#pragma once

#include "engine/scene/component.h"

namespace lantern {

class Button;

/// A strip of six buttons. Each opens its panel, or closes it when it is the open one.
class TabView : public Component {
public:
    static constexpr int numItems = 6;

    std::array<Ref<Button>, numItems> buttons;
    /// They share one parent, which shows only while one of them does.
    std::array<Ref<GameObject>, numItems> views;
    FIELDS(TabView, Component, buttons, views)

    /// -1 while no panel is open.
    int currentIdx = -1;

    void SetCurrent(int idx);

protected:
    void Awake() override;
};

}  // namespace lantern
