/*
 * Edits one line of text. value_ is UTF-8 while caret_ counts code points, so edits decode, change
 * and encode again, then go through Store, which applies the limit, clamps the caret and reports a
 * change. A syllable being composed stays apart in composing_ and is only drawn at the caret;
 * losing focus inserts it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/error.h"
#include "engine/core/text_util.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/ui/paint/quad_batch.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lantern {

REGISTER_COMPONENT(InputField);

void InputField::Validate() const {
    if (!label) throw Error("an input field needs its label");
}

void InputField::Store(std::string_view value) {
    const std::string kept = characterLimit > 0 ? Utf16Substring(value, 0, characterLimit) : std::string(value);
    // Clamped before the listeners run, so they never meet a caret beyond the text.
    caret_ = std::min(caret_, DecodeUtf8(kept).size());
    if (std::exchange(value_, kept) != kept) onValueChanged.Raise(kept);
}

void InputField::SetValue(std::string_view value) {
    // A count of bytes is never below the count of characters, so Store clamps this to the end:
    // one Hangul syllable gives 3, which becomes 1.
    caret_ = value.size();
    Store(value);
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(value_);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character < ' ') continue;
        characters.insert(caret_++, 1, character);
        // Taking back the character just typed spares the text right of the caret, which Store
        // would cut from the end. A narrower one may still fit: at 2 of 3 units an emoji needing 2
        // is refused, and a following "a" goes in.
        if (characterLimit > 0 && std::cmp_greater(Utf16Length(EncodeUtf8(characters)), characterLimit))
            characters.erase(--caret_, 1);
    }
    Store(EncodeUtf8(characters));
}

void InputField::Erase(std::size_t index) {
    // An index at the end erases nothing, which makes Delete there harmless; one beyond it would
    // throw.
    Store(EncodeUtf8(DecodeUtf8(value_).erase(index, 1)));
}

void InputField::OnPress(Vec2 point) {
    if (!composing_.empty()) return;
    const float x = label->Owner().ToLocal({point, 0}).x;
    const std::u32string characters = DecodeUtf8(value_);
    const auto edge = [&](std::size_t index) { return WidthOf(EncodeUtf8(characters.substr(0, index))); };
    // Stops at the first character whose middle is not left of the point. With edges at 0, 10 and
    // 20, x = 12 passes the middle at 5 but not the one at 15, so the caret is 1.
    for (caret_ = 0; caret_ < characters.size() && (edge(caret_) + edge(caret_ + 1)) / 2 < x;) ++caret_;
}

bool InputField::OnKeys(Input& input) {
    if (!input.typed.empty()) Insert(input.typed);
    composing_ = input.composing;
    input.caret = label->Owner().ToWorld({WidthOf(BeforeCaret()), 0, 0});
    // While a syllable is being composed the keys belong to the input method.
    if (!composing_.empty()) return true;

    for (const Key key : input.keysWentDown) {
        const std::size_t length = DecodeUtf8(value_).size();
        if (key == Key::Left && caret_ > 0) --caret_;
        if (key == Key::Right && caret_ < length) ++caret_;
        if (key == Key::Home) caret_ = 0;
        if (key == Key::End) caret_ = length;
        // The caret steps back first, so it names the character to erase and still fits the
        // shorter text.
        if (key == Key::Backspace && caret_ > 0) Erase(--caret_);
        if (key == Key::Delete) Erase(caret_);
        // A copy, so a listener may clear the field without changing the string it was handed.
        if (key == Key::Enter) onSubmit.Raise(std::string(value_));
    }
    return true;
}

void InputField::OnLoseFocus() {
    focused_ = false;
    // Otherwise the next field's OnKeys could take up the same syllable.
    Input::Current().composing.clear();
    Insert(std::exchange(composing_, {}));
}

std::string InputField::BeforeCaret() const {
    return EncodeUtf8(DecodeUtf8(value_).substr(0, caret_)) + composing_;
}

float InputField::WidthOf(std::string_view text) const {
    return TextLayout(Literal(text), {label->fontSize, label->bold}).Size().x;
}

void InputField::Arrange() {
    constexpr float kCaretRoom = 4;
    label->text = Literal(BeforeCaret() + EncodeUtf8(DecodeUtf8(value_).substr(caret_)));
    label->Arrange();
    if (placeholder) placeholder->SetActive(label->text.empty());
    const float room = AreaOf(*label->Owner().Parent()).Size().x - kCaretRoom;
    // Slides left only when the caret would leave the room: with room 96 and the caret at 120, the
    // label goes to -24.
    label->GetComponent<RectTransform>()->pos.x = focused_ ? std::min(room - WidthOf(BeforeCaret()), 0.0F) : 0;
}

void InputField::Draw(const Brush& brush) const {
    if (!focused_) return;
    const Mat4 world = label->Owner().WorldMatrix();
    const float x = WidthOf(BeforeCaret());
    const float half = label->fontSize * 0.6F;
    const auto white = brush.batch.PatchOf({}, 1);
    const Color color = label->color * brush.tint;
    brush.batch.Add(world, {{x - WidthOf(composing_), -half - 2}, {x, -half}}, white, color);
    if (std::fmod(Time::UnscaledNow(), 1) < 0.6) brush.batch.Add(world, {{x, -half}, {x + 2, half}}, white, color);
}

}  // namespace lantern
