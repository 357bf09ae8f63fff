#pragma once

#include "engine/core/shared.h"
#include "game/foundation/screens/popup_confirm.h"

namespace lantern {

class Rune;
class RuneDescription;
struct RuneInfo;

/// Base of the two popups that pay rune fragments for a rune's next step.
class PopupRuneStep : public PopupConfirm {
public:
    Ref<Text> textName;
    Ref<Text> textLevel;
    Ref<Image> imageIcon;
    Ref<RuneDescription> runeDescription;
    FIELDS(PopupRuneStep, PopupConfirm, textName, textLevel, imageIcon, runeDescription)

    /// Opens it on the rune that the cell holds.
    void SetRuneInfo(const Rune& cell);

protected:
    virtual void ShowStep() = 0;
    /// `apply` acts on the rune that was sent, which may no longer be the one on show.
    void Buy(const char* path, std::string_view name, double price, std::function<void(RuneInfo&)> apply);

    Shared<RuneInfo> currentRune;
};

/// Raises a rune's level, which takes its polish away, and then closes.
class PopupRuneUpgrade : public PopupRuneStep {
public:
    FIELDS(PopupRuneUpgrade, PopupRuneStep)

    void OnClickConfirm() override;

private:
    void ShowStep() override;
};

/// Polishes a rune, and stays open so that it can be polished again.
class PopupRunePolish : public PopupRuneStep {
public:
    FIELDS(PopupRunePolish, PopupRuneStep)

    /// "-" for a rune that is fully polished.
    static std::string PriceText(const RuneInfo& rune);
    /// Says so when the rune is fully polished.
    static bool RequireRoomToPolish(const RuneInfo& rune);

    void OnClickConfirm() override;

private:
    void ShowStep() override;
};

}  // namespace lantern
