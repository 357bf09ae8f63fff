#pragma once

#include <random>

#include "engine/core/ordered_map.h"
#include "game/foundation/rules/list_extensions.h"

namespace lantern {

/// The counterparts of `ListExtensions` for dictionaries.
struct DictionaryExtensions {
    /// The keys in a random order. The game's shared sequence is left alone.
    template <class Key, class Value>
    static std::vector<Key> Shuffle(const OrderedMap<Key, Value>& source) {
        std::vector<Key> keys;
        for (const auto& entry : source) keys.push_back(entry.first);
        RandomMT random(std::random_device{}());
        ListExtensions::Shuffle(keys, random);
        return keys;
    }

    template <class Key, class Value>
    static bool isNullOrCountZero(const OrderedMap<Key, Value>* dict) {
        return !dict || dict->empty();
    }
};

}  // namespace lantern
