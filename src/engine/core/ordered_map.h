/*
 * Stores the entries in a linked list, which gives the order, and indexes them by a hash map from
 * key to list iterator, which gives the lookup. Each change must keep the two in step, one index
 * entry for each list node. Storing iterators works because a list keeps them valid while other
 * entries come and go. Iteration walks the list and never the index.
 */
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/type_key.h"

namespace lantern {

/// A dictionary that enumerates in the order in which its keys were first inserted. Values keep their
/// address until they are erased.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A repeated key keeps its first position and takes the last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }
    // The index is rebuilt, because copied iterators would still point into the other map's list.
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) {
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) index_.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // `other` is a copy or a moved map made before the swap, so a failed copy leaves this map
    // untouched. Swapping lists keeps iterators valid, and each index moves along with its list.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// Appends a default value when the key is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        entries_.emplace_back(key, Value());
        return index_.emplace(key, std::prev(entries_.end())).first->second->second;
    }

    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws for a key that is not there.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        // Only integers and text keys go into the message; other key types may have no fmt
        // formatter, and for them the error names the value type alone.
        if constexpr (std::is_integral_v<Key> || std::is_convertible_v<Key, std::string_view>) {
            throw Error("no {} under the key \"{}\"", KeyOf<Value>()->name, key);
        } else {
            ThrowMissing(KeyOf<Value>());
        }
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const Key& key) const { return index_.contains(key); }

    bool Erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        // Copied out first, since erasing from the index destroys `found`.
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void Clear() { *this = {}; }
    // Compares the lists, so the same entries in another order are not equal.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace lantern
