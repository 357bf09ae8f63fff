/*
 * Finds things on the game's screen by path or text, and tells why one cannot be touched or
 * tapped. ScreenItems takes a fresh list of the shown nodes on each call, Matches filters it by
 * target, and Search and SearchShown narrow that down. TouchProblem and TapProblem test the middle
 * of an item's visible part and return nothing when all is well, otherwise words that follow the
 * item's name in a message.
 */
#include "play/screen_search.h"

#include "engine/core/text_util.h"
#include "engine/ui/control.h"
#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace lantern {
namespace {

// Compared with the node's tint times the text's own alpha: 0.1 and 0.1 make 0.01, which counts as
// hidden.
constexpr float kFaintest = 0.02F;

// Any number of "(Clone)" endings is ignored, so Item(Clone) is an Item but Item2 is not.
bool HasName(const GameObject& object, std::string_view name) {
    return object.name.starts_with(name) && ReplaceAll(object.name.substr(name.size()), "(Clone)", "").empty();
}

bool PathEndsWith(const Ref<GameObject>& object, std::span<const std::string_view> names) {
    if (names.empty()) return true;
    if (!object) return false;
    const auto above = names.first(names.size() - 1);
    if (names.back() == "*") return PathEndsWith(object, above) || PathEndsWith(object->Parent(), names);
    return HasName(*object, names.back()) && PathEndsWith(object->Parent(), above);
}

std::vector<ScreenItem> Matches(const Target& target) {
    auto names = target.path.empty() ? std::vector<std::string_view>() : Split(target.path, '/');
    // With a text, the path names the object that bears it or one that holds it at any depth.
    // Without a path, the text alone decides.
    if (target.text) names.push_back("*");
    auto items = ScreenItems();
    std::erase_if(items, [&](const ScreenItem& item) {
        if (target.text && (item.text.empty() || item.text.find(*target.text) == std::string::npos)) return true;
        return !PathEndsWith(item.object, names);
    });
    return items;
}

}  // namespace

std::string Target::Describe() const {
    std::string description = text ? fmt::format("\"{}\"{}{}", *text, path.empty() ? "" : " in ", path) : path;
    return nth ? fmt::format("{} nth {}", description, *nth) : description;
}

std::vector<ScreenItem> ScreenItems() {
    std::vector<ScreenItem> items;
    for (const UiNode& node : ShownUiNodes()) {
        ScreenItem item{node.object, node.VisibleRect(),
                        Vec2(node.world * glm::vec4(AreaOf(*node.object).At(Vec2(0.5F)), 0, 1))};
        float alpha = node.tint.a;
        if (const auto text = node.object->GetComponent<Text>(); text && text->Enabled()) {
            item.text = PlainText(text->text);
            alpha *= text->color.a;
        }
        // An object without a size of its own is a point that its children hang from.
        const bool inView =
            !item.visible.IsEmpty() || (AreaOf(*node.object).IsEmpty() && node.clip.Contains(item.centre));
        item.shows = inView && alpha > kFaintest;
        items.push_back(std::move(item));
    }
    return items;
}

// `nth` counts from 1 in the order of ScreenItems, hidden items included. A number beyond the last
// match finds nothing.
std::vector<ScreenItem> Search(const Target& target) {
    auto items = Matches(target);
    if (!target.nth) return items;
    if (*target.nth > std::ssize(items)) return {};
    return {items.at(*target.nth - 1)};
}

// Hidden items go only after `nth` has chosen: if the second match is hidden, nth 2 finds nothing
// rather than the third.
std::vector<ScreenItem> SearchShown(const Target& target) {
    auto items = Search(target);
    std::erase_if(items, [](const ScreenItem& item) { return !item.shows; });
    return items;
}

std::optional<std::string> TouchProblem(const ScreenItem& item) {
    if (!item.shows) return "is out of view";
    // Hitting nothing at all is no problem here; TapProblem turns it down for want of a control.
    const auto hit = HitTest(item.visible.At(Vec2(0.5F)));
    // A label lets the touch through to the button or panel that it lies on.
    if (hit && !hit->IsWithin(*item.object) && !item.object->IsWithin(*hit)) return "is covered by " + hit->Path();
    return std::nullopt;
}

std::optional<std::string> TapProblem(const ScreenItem& item) {
    if (auto problem = TouchProblem(item)) return problem;
    const auto hit = HitTest(item.visible.At(Vec2(0.5F)));
    // The control judged is that of the object hit, not of the item, so a label on a button is as
    // tappable as the button.
    const auto control = hit ? hit->GetComponent<Control>() : nullptr;
    if (!control || !control->Enabled()) return "is nothing that can be tapped";
    if (!control->Answers()) return "is not interactable";
    return std::nullopt;
}

// An item that has both a control and a text gets two lines. A control that cannot be tapped
// carries the reason after its path.
std::string DescribeScreen() {
    std::string lines;
    for (const ScreenItem& item : ScreenItems()) {
        if (!item.shows) continue;
        if (const auto control = item.object->GetComponent<Control>(); control && control->Enabled()) {
            const auto problem = TapProblem(item);
            lines += fmt::format("  [{}] {}{}\n", control->Class().Name(), item.object->Path(),
                                 problem ? "  " + *problem : "");
        }
        // Line breaks are written as \n to keep each text on one line.
        if (!item.text.empty())
            lines += fmt::format("  \"{}\" {}\n", ReplaceAll(item.text, "\n", "\\n"), item.object->Path());
    }
    return lines;
}

}  // namespace lantern
