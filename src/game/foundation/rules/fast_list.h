/*
 * Keeps a growable array in a vector whose size is the capacity, while a separate Count marks how
 * many slots are in use. Adding grows the storage first and then writes at Count; removing closes
 * the gap and lowers Count. Searching, reversing and printing go through begin and end, which stop
 * at Count. Code that changes the public fields directly must keep Capacity equal to the vector's
 * size and Count within it.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lantern {

/// A list whose storage is public, for code that walks the array itself. The slots from `Count` on hold
/// stale or empty values, and nothing checks an index.
template <class T>
class FastList {
public:
    static constexpr int DefaultCapacity = 8;

    std::vector<T> innerArray;
    int Count = 0;
    int Capacity = DefaultCapacity;

    FastList() { Initialize(); }
    explicit FastList(int startCapacity) : Capacity(startCapacity) { Initialize(); }
    // Members are initialized in the order of their declaration, so Count can read the size of the
    // moved array and Capacity can read Count. Reordering the fields would break this.
    explicit FastList(std::vector<T> startArray)
        : innerArray(std::move(startArray)), Count(static_cast<int>(innerArray.size())), Capacity(Count) {}
    /// Takes the whole storage as items, the empty slots too.
    explicit FastList(const FastList& copyList) : FastList(copyList.innerArray) {}
    FastList(FastList&&) noexcept = default;
    FastList& operator=(FastList&&) noexcept = default;

    // Keeps the capacity reached so far but overwrites the slots, which lets go of what the old
    // items held.
    void Initialize() {
        innerArray.assign(Capacity, T());
        Count = 0;
    }

    void EnsureCapacity(int min) {
        if (Capacity >= min) return;
        // Taking the larger value covers a capacity of 0, which doubling cannot raise, and big
        // requests: from 8, a need of 9 gives 16 and a need of 30 gives 30.
        Capacity = std::max(Capacity * 2, min);
        innerArray.resize(Capacity);
    }

    void Add(T item) {
        EnsureCapacity(Count + 1);
        innerArray[Count++] = std::move(item);
    }

    void AddRange(const FastList& items) { AddRange(items.innerArray, 0, items.Count); }
    void AddRange(const std::vector<T>& items) { AddRange(items, 0, static_cast<int>(items.size())); }
    void AddRange(const std::vector<T>& items, int startIndex, int count) {
        EnsureCapacity(Count + count + 1);
        // Both iterators are taken after the growth, which may move the storage, so a list can
        // also be added to itself.
        std::copy_n(items.begin() + startIndex, count, end());
        Count += count;
    }

    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
    }

    // Keeps the order. Removing index 0 from a, b, c leaves b, c, c in the slots with a Count of
    // 2, so the last slot still holds a copy.
    void RemoveAt(int index) {
        innerArray[index] = T();
        std::copy(begin() + index + 1, end(), begin() + index);
        --Count;
    }

    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void Reverse() { std::reverse(begin(), end()); }
    void Clear() { Initialize(); }
    /// Leaves the old items in their slots.
    void FastClear() { Count = 0; }

    void CopyTo(FastList& target) const {
        // Slots of the target from Count on keep whatever it held there.
        target.innerArray.resize(Capacity);
        std::copy(begin(), end(), target.begin());
        target.Count = Count;
        target.Capacity = Capacity;
    }

    std::vector<T> ToArray() const { return {begin(), end()}; }
    std::string ToString() const { return fmt::format("{}", fmt::join(begin(), end(), ", ")); }

    T& operator[](int index) { return innerArray[index]; }
    const T& operator[](int index) const { return innerArray[index]; }
    auto begin() { return innerArray.begin(); }
    auto end() { return begin() + Count; }
    auto begin() const { return innerArray.begin(); }
    auto end() const { return begin() + Count; }
};

}  // namespace lantern
