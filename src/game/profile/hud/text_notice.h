#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/profile/rules/tol_notice.h"

namespace lantern {

class Text;

/// The bar that shows the server's notice until it expires, and is hidden otherwise.
class TextNotice : public Component {
public:
    static inline Ref<TextNotice> instance;

    Ref<Text> textNotice;
    FIELDS(TextNotice, Component, textNotice)

private:
    void Awake() override;
    void Update() override;

    void OnNotice(const std::optional<TOLNotice>& notice);

    std::optional<TOLNotice> currentNotice_;
};

}  // namespace lantern
