#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/foundation/rules/random_mt.h"

namespace lantern {

/// Orders, cuts and sizes lists.
struct ListExtensions {
    /// Settles the last slot first. Seeded content depends on this order of draws.
    template <class T>
    static void Shuffle(std::vector<T>& list, RandomMT& random = RandomMT::instance) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.RandomRange(0, n)], list[n - 1]);
    }

    /// `comparison(a, b)` is above 0 when `a` belongs after `b`. An insertion sort, which stays in bounds even
    /// when the comparison contradicts itself. Takes a `FastList` too.
    template <class List, class Comparison>
    static void StableSort(List& list, Comparison comparison) {
        for (auto next = list.begin(); next != list.end(); ++next) {
            auto place = next;
            while (place != list.begin() && comparison(*std::prev(place), *next) > 0) --place;
            std::rotate(place, next, std::next(next));
        }
    }

    template <class T>
    static bool isNullOrCountZero(const std::vector<T>* list) {
        return !list || list->empty();
    }

    /// `endIndex` is exclusive and 0 means the end. Negative indexes count from the end.
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& list, std::ptrdiff_t startIndex, std::ptrdiff_t endIndex) {
        if (list.empty()) return {};
        const auto position = [count = std::ssize(list)](std::ptrdiff_t index) {
            return (std::clamp(index, -count, count - 1) + count) % count;
        };
        const auto first = position(startIndex);
        return {list.begin() + first, list.begin() + std::max(first, position(endIndex - 1) + 1)};
    }

    template <class T>
    static void Resize(std::vector<T>& list, std::size_t size, const T& element) {
        list.resize(size, element);
    }
};

}  // namespace lantern
