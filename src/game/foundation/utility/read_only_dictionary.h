/*
 * Passes reads on to a shared dictionary, so changes made through another holder show here at
 * once. Every writing method ends in Refuse, which throws before anything is touched.
 */
#pragma once

#include <ranges>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"

namespace lantern {

/// A view of a dictionary that follows its changes and refuses to make any.
template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
    using Dictionary = OrderedMap<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;
    static constexpr bool IsReadOnly = true;

    // Shares the dictionary and copies no entries. Without an argument it views a new, empty one.
    explicit ReadOnlyDictionary(Shared<Dictionary> wrapped = MakeShared<Dictionary>()) : wrapped_(std::move(wrapped)) {}

    std::size_t Count() const { return wrapped_->size(); }
    const TValue& At(const TKey& key) const { return wrapped_->At(key); }
    const TValue* Find(const TKey& key) const { return wrapped_->Find(key); }
    bool ContainsKey(const TKey& key) const { return wrapped_->Contains(key); }
    // The key is checked first, so At is asked only for a key that is present; the value must
    // match as well.
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && At(pair.first) == pair.second; }
    // The const access here and below keeps callers from changing entries through the views and
    // iterators.
    auto Keys() const { return std::views::keys(std::as_const(*wrapped_)); }
    auto Values() const { return std::views::values(std::as_const(*wrapped_)); }
    auto begin() const { return std::as_const(*wrapped_).begin(); }
    auto end() const { return std::as_const(*wrapped_).end(); }

    void CopyTo(std::vector<Pair>& array, std::size_t index) const {
        // The array must already have room, since at() throws past its end. With 3 slots, index 2
        // and two entries, the first lands in slot 2 and the second throws, leaving the first
        // written.
        for (const auto& entry : *this) array.at(index++) = entry;
    }

    // Calls to these compile and fail only when they run.
    void Add(const TKey&, const TValue&) { Refuse(); }
    void Add(const Pair&) { Refuse(); }
    void Set(const TKey&, const TValue&) { Refuse(); }
    void Remove(const TKey&) { Refuse(); }
    void Remove(const Pair&) { Refuse(); }
    void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw Error("This dictionary is read-only"); }

    Shared<Dictionary> wrapped_;
};

}  // namespace lantern
