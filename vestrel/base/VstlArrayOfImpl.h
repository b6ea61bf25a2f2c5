// The members of PxArrayOf; included only where an array class is instantiated.
#pragma once

#include "PxArrayOf.h"

#include <algorithm>
#include <cassert>

template <typename T, typename Self> PxArrayOf<T, Self>::~PxArrayOf() = default;

// The index must lie from 0 to GetSize() - 1; the assert states this and is gone under NDEBUG.
template <typename T, typename Self> std::size_t PxArrayOf<T, Self>::checked(INT_PTR index) const {
    assert(index >= 0 && index < GetSize() && "array index out of range");
    return static_cast<std::size_t>(index);
}

// Grows to the largest of the size needed, twice the capacity and the capacity plus growBy_. With
// capacity 10 and 11 needed, a growBy_ of 4 gives 20 and one of 100 gives 110.
template <typename T, typename Self> void PxArrayOf<T, Self>::reserveFor(std::size_t size) {
    const std::size_t capacity = items_.capacity();
    if (size > capacity)
        items_.reserve(
            std::max({size, capacity * 2, capacity + static_cast<std::size_t>(growBy_)}));
}

template <typename T, typename Self>
void PxArrayOf<T, Self>::SetSize(INT_PTR newSize, INT_PTR growBy) {
    // A negative growBy keeps the present step, and a negative newSize counts as 0.
    if (growBy >= 0)
        growBy_ = growBy;
    const auto size = static_cast<std::size_t>(std::max<INT_PTR>(newSize, 0));
    reserveFor(size);
    items_.resize(size);
}

// The value-taking members copy the value before the storage may move: it can be one of
// this array's own elements.
template <typename T, typename Self> INT_PTR PxArrayOf<T, Self>::Add(const T& value) {
    T copy(value);
    reserveFor(items_.size() + 1);
    items_.push_back(std::move(copy));
    return GetUpperBound();
}

template <typename T, typename Self> INT_PTR PxArrayOf<T, Self>::Append(const Self& source) {
    const INT_PTR first = GetSize();
    // Copied first because source may be this array, whose elements could move while they are
    // being inserted.
    const std::vector<T> added = static_cast<const PxArrayOf&>(source).items_;
    reserveFor(items_.size() + added.size());
    items_.insert(items_.end(), added.begin(), added.end());
    return first;
}

template <typename T, typename Self> void PxArrayOf<T, Self>::Copy(const Self& source) {
    // Takes over the elements only; growBy_ stays as it was.
    const PxArrayOf& from = source;
    if (&from != this)
        items_ = from.items_;
}

template <typename T, typename Self>
void PxArrayOf<T, Self>::InsertAt(INT_PTR index, const T& value, INT_PTR count) {
    assert(index >= 0 && count >= 0 && "InsertAt with a negative index or count");
    T copy(value);
    const auto at = static_cast<std::size_t>(index);
    reserveFor(std::max(at, items_.size()) + static_cast<std::size_t>(count));
    // An index past the end first fills the gap with default elements: inserting 2 values at 5
    // into 3 elements resizes to 5, then inserts, leaving 7.
    if (at > items_.size())
        items_.resize(at);
    items_.insert(items_.begin() + index, static_cast<std::size_t>(count), copy);
}

template <typename T, typename Self>
void PxArrayOf<T, Self>::InsertAt(INT_PTR startIndex, const Self* source) {
    assert(startIndex >= 0 && "InsertAt with a negative index");
    // The copy lets source be this array. source is dereferenced at once, so it must not be null.
    const std::vector<T> added = static_cast<const PxArrayOf*>(source)->items_;
    const auto at = static_cast<std::size_t>(startIndex);
    reserveFor(std::max(at, items_.size()) + added.size());
    if (at > items_.size())
        items_.resize(at);
    items_.insert(items_.begin() + startIndex, added.begin(), added.end());
}

template <typename T, typename Self>
void PxArrayOf<T, Self>::SetAtGrow(INT_PTR index, const T& value) {
    assert(index >= 0 && "SetAtGrow with a negative index");
    T copy(value);
    const auto at = static_cast<std::size_t>(index);
    // Setting index 5 in an array of 3 makes the size 6, with default elements at 3 and 4.
    if (at >= items_.size()) {
        reserveFor(at + 1);
        items_.resize(at + 1);
    }
    items_[at] = std::move(copy);
}

template <typename T, typename Self>
void PxArrayOf<T, Self>::RemoveAt(INT_PTR index, INT_PTR count) {
    // An index equal to GetSize() is accepted when count is 0, and then nothing is removed.
    assert(index >= 0 && count >= 0 && index + count <= GetSize() && "RemoveAt outside the array");
    items_.erase(items_.begin() + index, items_.begin() + index + count);
}
