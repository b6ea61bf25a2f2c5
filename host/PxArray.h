// PxArray: the host's growable array of values, used for id, point and number arrays
// throughout the interface. Indices are int, as the interface passes them.
#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

// Wraps a std::vector behind an int-indexed interface that separates the logical length (elements
// held) from the physical length (room reserved). Element access goes through at(), whose range
// check is an assert, so with NDEBUG defined the caller alone must keep indices valid. Searches by
// value share find(), and the single-element removals end in removeAt(). Many mutators return the
// array itself so that calls can be chained.
template <typename T> class PxArray {
public:
    PxArray() = default;
    // Reserves room only, so PxArray<int>(8) has length 0, whereas PxArray<int>{8} picks the list
    // constructor and holds one element, 8.
    explicit PxArray(int physicalLength) { items_.reserve(static_cast<size_t>(physicalLength)); }
    PxArray(std::initializer_list<T> values) : items_(values) {}

    int length() const { return static_cast<int>(items_.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return items_.empty(); }

    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& at(int index) {
        assert(index >= 0 && index < length() && "PxArray index out of range");
        return items_[static_cast<size_t>(index)];
    }
    const T& at(int index) const {
        assert(index >= 0 && index < length() && "PxArray index out of range");
        return items_[static_cast<size_t>(index)];
    }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    // Needs a non-empty array: at length 0 the index becomes -1 and trips the assert in at().
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Returns the index of the appended value.
    int append(const T& value) {
        items_.push_back(value);
        return length() - 1;
    }
    PxArray& append(const PxArray& other) {
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return *this;
    }
    // An index equal to length() is allowed and appends; later elements move up by one.
    PxArray& insertAt(int index, const T& value) {
        assert(index >= 0 && index <= length() && "PxArray insert index out of range");
        items_.insert(items_.begin() + index, value);
        return *this;
    }
    // Overwrites an existing element and never grows the array.
    PxArray& setAt(int index, const T& value) {
        at(index) = value;
        return *this;
    }
    PxArray& removeAt(int index) {
        assert(index >= 0 && index < length() && "PxArray remove index out of range");
        items_.erase(items_.begin() + index);
        return *this;
    }
    // Removes the first match only: removing 3 from 3, 5, 3 leaves 5, 3.
    bool remove(const T& value) {
        int index = 0;
        if (!find(value, index))
            return false;
        removeAt(index);
        return true;
    }
    PxArray& removeFirst() { return removeAt(0); }
    PxArray& removeLast() { return removeAt(length() - 1); }
    PxArray& removeAll() {
        items_.clear();
        return *this;
    }
    // Growing adds value-initialized elements (0 for int), shrinking drops the tail, and a
    // negative length empties the array.
    PxArray& setLogicalLength(int newLength) {
        items_.resize(static_cast<size_t>(std::max(newLength, 0)));
        return *this;
    }
    // Never shrinks the storage or changes length().
    PxArray& setPhysicalLength(int physicalLength) {
        items_.reserve(static_cast<size_t>(std::max(physicalLength, 0)));
        return *this;
    }
    PxArray& reverse() {
        std::reverse(items_.begin(), items_.end());
        return *this;
    }

    bool contains(const T& value, int start = 0) const {
        int index = 0;
        return find(value, index, start);
    }
    // foundAt is written only on success, which findIndex relies on to keep its -1. A negative
    // start searches from 0.
    bool find(const T& value, int& foundAt, int start = 0) const {
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (items_[static_cast<size_t>(i)] == value) {
                foundAt = i;
                return true;
            }
        }
        return false;
    }
    int findIndex(const T& value) const {
        int index = -1;
        return find(value, index) ? index : -1;
    }

    bool operator==(const PxArray& other) const { return items_ == other.items_; }

    // The pointer is invalidated when growth reallocates the storage, so fetch it again after
    // appending or inserting.
    T* asArrayPtr() { return items_.data(); }
    const T* asArrayPtr() const { return items_.data(); }
    typename std::vector<T>::iterator begin() { return items_.begin(); }
    typename std::vector<T>::iterator end() { return items_.end(); }
    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

using PxIntArray = PxArray<int>;
using PxDoubleArray = PxArray<double>;
