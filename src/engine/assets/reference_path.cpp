/*
 * Resolves the text of a reference, a path and an optional choice after "#", into objects or
 * components. FollowPath carries a list of objects from step to step, and FollowReference then
 * picks what fits the wanted type from each object left. Steps and searches do not climb above
 * top. NamedObjects is an optional index that spares FindNearest from walking the tree.
 */
#include "engine/assets/reference_path.h"

#include "engine/assets/resources.h"
#include "engine/core/text_util.h"

namespace lantern {
namespace {

using Objects = std::vector<GameObject*>;

/// Looks through `object` and all under it, but for `searched`, a child that was looked through already.
void CollectNamed(GameObject& object, std::string_view name, Objects& found, const GameObject* searched = nullptr) {
    if (object.name == name) found.push_back(&object);
    for (const auto& child : object.ChildList()) {
        if (child.get() != searched) CollectNamed(*child, name, found);
    }
}

GameObject* ParentWithin(GameObject& object, GameObject& top) {
    if (&object == &top) return nullptr;
    // An object without a parent of its own counts as lying directly below top.
    return object.Parent() ? object.Parent().Get() : &top;
}

GameObject* FindNearest(const Document& source, std::string_view name, GameObject& from, GameObject& top,
                        const NamedObjects* named) {
    Objects found;
    // Each wider circle leaves out the one inside it, which held nothing of that name: the title's 377 references
    // visit 226,000 objects, where going through the inner circles again took 245,000. With the objects by name at
    // hand, a circle's are those below it, since the circle inside held none.
    const GameObject* searched = nullptr;
    for (GameObject* around = &from; around && found.empty(); around = ParentWithin(*around, top)) {
        // No value means that the index does not know this object, so the tree is walked instead.
        // An empty list is an answer: nothing here has the name, and the search widens.
        if (auto below = named ? named->Below(*around, name) : std::nullopt) {
            found = std::move(*below);
        } else {
            CollectNamed(*around, name, found, searched);
        }
        searched = around;
    }
    if (found.empty()) source.Fail(fmt::format("nothing is named \"{}\"", name));
    if (found.size() > 1) source.Fail(fmt::format("~{} could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return found.front();
}

Objects Step(const Objects& objects, std::string_view step, GameObject& top) {
    if (step.empty() || step == ".") return objects;
    // Among the children Row, Row and Rowing, "Row" takes the first alone, "Row*" takes all three,
    // and "*" takes every child.
    const bool anyEnding = step.ends_with('*');
    if (anyEnding) step.remove_suffix(1);

    Objects next;
    for (GameObject* object : objects) {
        if (step == "..") {
            if (GameObject* parent = ParentWithin(*object, top)) next.push_back(parent);
            continue;
        }
        for (const auto& child : object->ChildList()) {
            if (anyEnding ? !child->name.starts_with(step) : child->name != step) continue;
            next.push_back(child.get());
            if (!anyEnding) break;
        }
    }
    return next;
}

Objects FollowPath(const Document& source, std::string_view path, GameObject& from, GameObject& top,
                   const NamedObjects* named) {
    constexpr std::string_view kResource = "res:";
    if (path.starts_with(kResource)) {
        const auto other = Resources::Load(path.substr(kResource.size()));
        return other ? Objects{other.Get()} : Objects{};
    }
    Objects objects{path.starts_with('/') ? &top : &from};
    for (const std::string_view step : Split(path, '/')) {
        // A search needs exactly one object to start from; otherwise Step compares the text, "~"
        // included, with the children's names.
        const bool search = step.starts_with('~') && objects.size() == 1;
        objects =
            search ? Objects{FindNearest(source, step.substr(1), *objects[0], top, named)} : Step(objects, step, top);
    }
    return objects;
}

}  // namespace

// Numbers objects parent first, so that each subtree is an unbroken range. If top is 0, its child
// A is 1, A's child B is 2 and A's sibling C is 3, then A spans 1 up to but not including 3. The
// span can be stored only after the children, when count_ has passed the last of them.
void NamedObjects::Add(GameObject& object) {
    const int first = count_++;
    byName_[object.name].emplace_back(first, &object);
    for (const auto& child : object.ChildList()) Add(*child);
    spans_.emplace(&object, std::pair(first, count_));
}

std::optional<std::vector<GameObject*>> NamedObjects::Below(const GameObject& around, std::string_view name) const {
    const auto span = spans_.find(&around);
    if (span == spans_.end()) return std::nullopt;
    std::vector<GameObject*> below;
    const auto named = byName_.find(name);
    if (named == byName_.end()) return below;
    const auto& [first, end] = span->second;
    const auto place = [](const std::pair<int, GameObject*>& entry) { return entry.first; };
    // Add appends rising numbers, so each list is sorted already, as this binary search requires.
    const auto begin = std::ranges::lower_bound(named->second, first, {}, place);
    for (auto entry = begin; entry != named->second.end() && entry->first < end; ++entry)
        below.push_back(entry->second);
    return below;
}

std::vector<RefBase> FollowReference(const Document& source, TypeKey wanted, GameObject& from, GameObject& top,
                                     const NamedObjects* named) {
    const auto parts = Split(source.AsString(), '#');
    const Objects objects = FollowPath(source, parts[0], from, top, named);
    // Fails for "#*" too: the star excuses a missing component, not a missing object.
    if (objects.empty()) source.Fail(fmt::format("\"{}\" leads nowhere from {}", source.text, from.Path()));

    // Counts from 1 within each object, so "Row*#2" takes the second fitting component of each
    // such row and passes over rows with fewer. A wanted GameObject has only the one match, the
    // object itself.
    const std::string_view which = parts.size() > 1 ? parts[1] : "1";
    std::vector<RefBase> found;
    for (GameObject* object : objects) {
        const auto fitting = wanted == KeyOf<GameObject>() ? std::vector{RefBase(object)} : object->AllOf(wanted);
        for (std::size_t index = 0; index < fitting.size(); ++index) {
            if (which == "*" || which == std::to_string(index + 1)) found.push_back(fitting[index]);
        }
    }
    // ".#*" asks for whatever there is, so that a base template can say it for all that extend it.
    if (found.empty() && which != "*") source.Fail(fmt::format("\"{}\" has no such {}", source.text, wanted->name));
    return found;
}

}  // namespace lantern
