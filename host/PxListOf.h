// PxListOf: the doubly linked list behind CStringList and CPtrList. A POSITION names a
// node; it stays valid while other elements are added or removed, until its own element is
// removed or the list is emptied.
#pragma once

#include "CObject.h"
#include "PxNodePool.h"
#include "PxTypes.h"

template <typename T, typename Self> class PxListOf : public CObject {
public:
    // Nodes are allocated `blockSize` at a time.
    explicit PxListOf(INT_PTR blockSize = 10);
    ~PxListOf() override;
    PxListOf(const PxListOf&) = delete;
    PxListOf& operator=(const PxListOf&) = delete;

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    BOOL IsEmpty() const { return count_ == 0; }

    // The list must not be empty.
    T& GetHead();
    const T& GetHead() const;
    T& GetTail();
    const T& GetTail() const;
    T RemoveHead();
    T RemoveTail();

    POSITION AddHead(const T& value);
    POSITION AddTail(const T& value);
    // Adds a copy of every element of `other`, in its order; `other` may be this list, and
    // a null list adds nothing.
    void AddHead(const Self* other);
    void AddTail(const Self* other);
    void RemoveAll();

    POSITION GetHeadPosition() const { return positionOf(head_); }
    POSITION GetTailPosition() const { return positionOf(tail_); }
    // The element at `position`; `position` moves to the next (previous) one, null past the
    // end.
    T& GetNext(POSITION& position);
    const T& GetNext(POSITION& position) const;
    T& GetPrev(POSITION& position);
    const T& GetPrev(POSITION& position) const;

    // `position` must name an element of this list.
    T& GetAt(POSITION position);
    const T& GetAt(POSITION position) const;
    void SetAt(POSITION position, const T& value);
    void RemoveAt(POSITION position);
    // A null position inserts at the head (before) or at the tail (after).
    POSITION InsertBefore(POSITION position, const T& value);
    POSITION InsertAfter(POSITION position, const T& value);

    // Searching starts after `startAfter`, or at the head when it is null; null when absent.
    POSITION Find(const T& value, POSITION startAfter = nullptr) const;
    // Null when the index is outside the list.
    POSITION FindIndex(INT_PTR index) const;

private:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        T value{};
    };

    static POSITION positionOf(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* nodeAt(POSITION position);
    Node* linkNew(const T& value, Node* prev, Node* next);
    void unlink(Node* node);

    PxNodePool<Node> pool_;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    INT_PTR count_ = 0;
};
