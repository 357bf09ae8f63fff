#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace lantern {

class Text;

/// One line that the player types into, with the Hangul syllable being composed shown at the caret.
class InputField : public Control {
public:
    /// Anchored at the left of a masked parent, with `fit: Width`; it slides to keep the caret in view.
    Ref<Text> label;
    /// Shown while there is nothing else.
    Ref<GameObject> placeholder;
    /// In 16-bit units; 0 is no limit.
    int characterLimit = 0;
    FIELDS(InputField, Control, label, placeholder, characterLimit)

    Event<const std::string&> onValueChanged;
    /// Enter was pressed.
    Event<const std::string&> onSubmit;

    const std::string& Value() const { return value_; }
    void SetValue(std::string_view value);

    void Validate() const override;
    void Arrange() override;
    void Draw(const Brush& brush) const override;

protected:
    void OnPress(Vec2 point) override;
    void OnClick() override { focused_ = true; }
    bool OnKeys(Input& input) override;
    void OnLoseFocus() override;

private:
    void Insert(std::string_view typed);
    void Erase(std::size_t index);
    void Store(std::string_view value);
    /// What stands left of the caret, the unfinished syllable included.
    std::string BeforeCaret() const;
    float WidthOf(std::string_view text) const;

    std::string value_;
    std::string composing_;
    /// In characters.
    std::size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace lantern
