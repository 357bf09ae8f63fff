#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/document.h"
#include "engine/scene/game_object.h"

namespace lantern {

/// The objects below one, by name, in the order that a walk through them meets them, so that a name after a tilde is
/// found without walking again through everything around the reference. It holds for as long as nothing below that
/// object is added, taken away or renamed.
class NamedObjects {
public:
    explicit NamedObjects(GameObject& top) { Add(top); }

    /// Those named `name` at or below `around`, in that order; none when `around` came after the index was made.
    std::optional<std::vector<GameObject*>> Below(const GameObject& around, std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    void Add(GameObject& object);

    int count_ = 0;
    /// By name, each object with its place in the walk.
    std::unordered_map<std::string, std::vector<std::pair<int, GameObject*>>, NameHash, std::equal_to<>> byName_;
    /// Where each object's part of the walk begins and where it ends.
    std::unordered_map<const GameObject*, std::pair<int, int>> spans_;
};

/// Follows the text of a `Ref` field from `from`, staying within `top`, to the objects or components of
/// the `wanted` type that it names. One that dangles is an error at `source`. `named`, when given, is of `top`.
std::vector<RefBase> FollowReference(const Document& source, TypeKey wanted, GameObject& from, GameObject& top,
                                     const NamedObjects* named = nullptr);

}  // namespace lantern
