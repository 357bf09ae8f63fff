/*
 * Fills variables into documents by looking names up through a chain of scopes, from the innermost
 * outwards. Each scope holds only a pointer to the next, so an outer one must outlive and not move
 * under those inside it. `Fill` copies a document with its values put in, and `Repetitions` makes
 * an inner scope for each copy of an object.
 */
#include "engine/assets/variables.h"

namespace lantern {
namespace {

bool IsWholeVariable(std::string_view text) {
    return text.size() > 1 && text[0] == '$' &&
           std::ranges::all_of(text.substr(1), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Document Counter(std::size_t value, const Document& place) {
    return {.kind = Document::Kind::Scalar, .line = place.line, .file = place.file, .text = std::to_string(value)};
}

}  // namespace

void Variables::Bind(std::string name, Document value) {
    value.key = std::move(name);
    values_.push_back(std::move(value));
}

const Document& Variables::Lookup(std::string_view name, const Document& user) const {
    // Searches from the back, so a later binding hides an earlier one of the same name; an `each`
    // value called `i` hides the counter.
    const auto found = std::ranges::find(values_.rbegin(), values_.rend(), name, &Document::key);
    if (found != values_.rend()) return *found;
    if (!outer_) user.Fail(fmt::format("${} is neither a parameter nor in the theme", name));
    return outer_->Lookup(name, user);
}

// With n at 2, "Wave $(n) of $$5" becomes "Wave 2 of $5". The bare form `$n` works only as the
// whole text.
std::string Variables::FillText(std::string_view text, const Document& user) const {
    if (IsWholeVariable(text)) return Lookup(text.substr(1), user).AsString();
    std::string filled;
    for (std::size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        filled += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const std::size_t close = text.find(')');
        if (text.starts_with('$')) {
            filled += '$';
            text.remove_prefix(1);
        } else if (text.starts_with('(') && close != std::string_view::npos) {
            filled += Lookup(text.substr(1, close - 1), user).AsString();
            text.remove_prefix(close + 1);
        } else {
            user.Fail("inside a text, write $(name) for a variable and $$ for a dollar sign");
        }
    }
    return filled.append(text);
}

Document Variables::Fill(const Document& source) const {
    if (IsWholeVariable(source.text)) {
        // A whole variable is replaced by the document itself, so it can bring in a map or a list.
        // The copy takes the key of the place where it is used.
        Document value = Lookup(std::string_view(source.text).substr(1), source);
        value.key = FillKey(source);
        return value;
    }
    Document filled{source.kind, source.line, source.file, FillKey(source), FillText(source.text, source)};
    filled.children.reserve(source.children.size());
    for (const Document& child : source.children) filled.children.push_back(Fill(child));
    return filled;
}

std::vector<Variables> Variables::Repetitions(const Document& object) const {
    const Document* repeat = object.Find("repeat");
    const Document* each = object.Find("each");
    if (repeat && each) repeat->Fail("an object has either `repeat` or `each`");
    // One scope even without a repetition, so callers can loop either way.
    if (!repeat && !each) return {Variables(this)};

    const Document entries = each ? Fill(*each) : Document();
    // A negative `repeat` counts as 0 and gives no copies.
    const std::size_t count = each ? entries.Items().size() : std::max(Fill(*repeat).AsInt(), 0);
    std::vector<Variables> repetitions(count, Variables(this));
    for (std::size_t index = 0; index < count; ++index) {
        // `i` counts from 0 and `n` from 1: `repeat: 3` gives i 0, 1, 2 and n 1, 2, 3.
        repetitions[index].Bind("i", Counter(index, object));
        repetitions[index].Bind("n", Counter(index + 1, object));
        if (!each) continue;
        for (const Document& value : entries.children[index].Members()) repetitions[index].Bind(value.key, value);
    }
    return repetitions;
}

}  // namespace lantern
