// PxArrayOf: the growable array behind CStringArray, CPtrArray, CDWordArray and
// CUIntArray. Indices are INT_PTR; an index outside the array is a caller's error (asserted)
// except where a member says it grows the array.
#pragma once

#include "CObject.h"
#include "PxTypes.h"

#include <vector>

template <typename T, typename Self> class PxArrayOf : public CObject {
public:
    PxArrayOf() = default;
    ~PxArrayOf() override;
    PxArrayOf(const PxArrayOf&) = delete;
    PxArrayOf& operator=(const PxArrayOf&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return items_.empty(); }
    // New elements are empty (zero). `growBy` (when not negative) is the least number of
    // elements by which the storage grows; growth is geometric beyond it.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    void FreeExtra() { items_.shrink_to_fit(); }

    const T& GetAt(INT_PTR index) const { return items_[checked(index)]; }
    void SetAt(INT_PTR index, const T& value) { items_[checked(index)] = value; }
    T& ElementAt(INT_PTR index) { return items_[checked(index)]; }
    const T& operator[](INT_PTR index) const { return GetAt(index); }
    T& operator[](INT_PTR index) { return ElementAt(index); }
    const T* GetData() const { return items_.data(); }
    T* GetData() { return items_.data(); }

    // Each returns the index of the (first) added element; `source` may be this array.
    INT_PTR Add(const T& value);
    INT_PTR Append(const Self& source);
    void Copy(const Self& source);
    // An index at or beyond the end grows the array first, with empty elements up to it.
    void InsertAt(INT_PTR index, const T& value, INT_PTR count = 1);
    void InsertAt(INT_PTR startIndex, const Self* source);
    void SetAtGrow(INT_PTR index, const T& value);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    void RemoveAll() { items_.clear(); }

private:
    std::size_t checked(INT_PTR index) const;
    void reserveFor(std::size_t size);

    std::vector<T> items_;
    INT_PTR growBy_ = 0;
};
