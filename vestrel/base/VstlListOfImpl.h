// The members of PxListOf; included only where a list class is instantiated.
#pragma once

#include "PxListOf.h"

#include <cassert>

template <typename T, typename Self>
PxListOf<T, Self>::PxListOf(INT_PTR blockSize) : pool_(blockSize) {}

template <typename T, typename Self> PxListOf<T, Self>::~PxListOf() = default;

// A POSITION is the node's own address, so it stays good while other elements come and go, and
// must not be used once its own element has been removed.
template <typename T, typename Self>
typename PxListOf<T, Self>::Node* PxListOf<T, Self>::nodeAt(POSITION position) {
    assert(position && "null POSITION used to reach a list element");
    return reinterpret_cast<Node*>(position);
}

// Puts a node between prev and next, which must be neighbours. A null prev makes it the head and a
// null next the tail, so on an empty list, with both null, it becomes both.
template <typename T, typename Self>
typename PxListOf<T, Self>::Node* PxListOf<T, Self>::linkNew(const T& value, Node* prev,
                                                             Node* next) {
    Node* node = pool_.acquire();
    node->value = value;
    node->prev = prev;
    node->next = next;
    (prev ? prev->next : head_) = node;
    (next ? next->prev : tail_) = node;
    ++count_;
    return node;
}

// Joins the neighbours, or moves head_ or tail_ when there is none, before the node goes back to
// the pool; its links must not be read after that.
template <typename T, typename Self> void PxListOf<T, Self>::unlink(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    --count_;
    pool_.release(node);
}

// The list must not be empty: the assert is the only check before head_ is dereferenced. GetTail
// has the same rule for tail_.
template <typename T, typename Self> T& PxListOf<T, Self>::GetHead() {
    assert(head_ && "GetHead on an empty list");
    return head_->value;
}

template <typename T, typename Self> const T& PxListOf<T, Self>::GetHead() const {
    assert(head_ && "GetHead on an empty list");
    return head_->value;
}

template <typename T, typename Self> T& PxListOf<T, Self>::GetTail() {
    assert(tail_ && "GetTail on an empty list");
    return tail_->value;
}

template <typename T, typename Self> const T& PxListOf<T, Self>::GetTail() const {
    assert(tail_ && "GetTail on an empty list");
    return tail_->value;
}

template <typename T, typename Self> T PxListOf<T, Self>::RemoveHead() {
    // Copied out before unlink, which gives the node back to the pool. An empty list trips the
    // assert in GetHead first.
    T value = GetHead();
    unlink(head_);
    return value;
}

template <typename T, typename Self> T PxListOf<T, Self>::RemoveTail() {
    T value = GetTail();
    unlink(tail_);
    return value;
}

template <typename T, typename Self> POSITION PxListOf<T, Self>::AddHead(const T& value) {
    return positionOf(linkNew(value, nullptr, head_));
}

template <typename T, typename Self> POSITION PxListOf<T, Self>::AddTail(const T& value) {
    return positionOf(linkNew(value, tail_, nullptr));
}

template <typename T, typename Self> void PxListOf<T, Self>::AddHead(const Self* other) {
    // Counted, not run to the end, so that adding a list to itself terminates.
    if (!other)
        return;
    const PxListOf* source = other;
    // Runs from the tail backwards because each AddHead puts its value in front: adding A, B to a
    // list holding C gives A, B, C. A list A, B added to itself gives A, B, A, B and stops after
    // the two counted steps.
    const Node* node = source->tail_;
    for (INT_PTR left = source->count_; left > 0; --left, node = node->prev)
        AddHead(node->value);
}

template <typename T, typename Self> void PxListOf<T, Self>::AddTail(const Self* other) {
    if (!other)
        return;
    const PxListOf* source = other;
    const Node* node = source->head_;
    // The count is read before the first addition, so a list added to itself doubles once instead
    // of chasing its own new tail.
    for (INT_PTR left = source->count_; left > 0; --left, node = node->next)
        AddTail(node->value);
}

// The pool drops all the nodes together, so head_, tail_ and count_ must be reset with it; every
// POSITION into the list becomes invalid.
template <typename T, typename Self> void PxListOf<T, Self>::RemoveAll() {
    pool_.clear();
    head_ = tail_ = nullptr;
    count_ = 0;
}

// Returns the element at position and moves position on to the following node. At the tail next is
// null, which ends the caller's loop; a further call would trip the assert in nodeAt. GetPrev
// mirrors this towards the head.
template <typename T, typename Self> T& PxListOf<T, Self>::GetNext(POSITION& position) {
    Node* node = nodeAt(position);
    position = positionOf(node->next);
    return node->value;
}

template <typename T, typename Self> const T& PxListOf<T, Self>::GetNext(POSITION& position) const {
    Node* node = nodeAt(position);
    position = positionOf(node->next);
    return node->value;
}

template <typename T, typename Self> T& PxListOf<T, Self>::GetPrev(POSITION& position) {
    Node* node = nodeAt(position);
    position = positionOf(node->prev);
    return node->value;
}

template <typename T, typename Self> const T& PxListOf<T, Self>::GetPrev(POSITION& position) const {
    Node* node = nodeAt(position);
    position = positionOf(node->prev);
    return node->value;
}

template <typename T, typename Self> T& PxListOf<T, Self>::GetAt(POSITION position) {
    return nodeAt(position)->value;
}

template <typename T, typename Self> const T& PxListOf<T, Self>::GetAt(POSITION position) const {
    return nodeAt(position)->value;
}

template <typename T, typename Self>
void PxListOf<T, Self>::SetAt(POSITION position, const T& value) {
    nodeAt(position)->value = value;
}

template <typename T, typename Self> void PxListOf<T, Self>::RemoveAt(POSITION position) {
    unlink(nodeAt(position));
}

template <typename T, typename Self>
POSITION PxListOf<T, Self>::InsertBefore(POSITION position, const T& value) {
    // No position means the front of the list, where InsertAfter takes it to mean the end.
    if (!position)
        return AddHead(value);
    Node* next = nodeAt(position);
    return positionOf(linkNew(value, next->prev, next));
}

template <typename T, typename Self>
POSITION PxListOf<T, Self>::InsertAfter(POSITION position, const T& value) {
    if (!position)
        return AddTail(value);
    Node* prev = nodeAt(position);
    return positionOf(linkNew(value, prev, prev->next));
}

// The search starts behind startAfter, so passing the last result back finds the next match; a
// null startAfter starts at the head. Elements are compared with their own ==, and null means no
// match.
template <typename T, typename Self>
POSITION PxListOf<T, Self>::Find(const T& value, POSITION startAfter) const {
    for (Node* node = startAfter ? nodeAt(startAfter)->next : head_; node; node = node->next) {
        if (node->value == value)
            return positionOf(node);
    }
    return nullptr;
}

template <typename T, typename Self> POSITION PxListOf<T, Self>::FindIndex(INT_PTR index) const {
    // Also covers the empty list, where no index is below count_.
    if (index < 0 || index >= count_)
        return nullptr;
    // Walks from the nearer end.
    if (index < count_ / 2) {
        Node* node = head_;
        for (; index > 0; --index)
            node = node->next;
        return positionOf(node);
    }
    Node* node = tail_;
    // With 10 elements, index 7 is not below 5, so the walk starts at the tail and takes 10 - 1 -
    // 7 = 2 steps back.
    for (INT_PTR steps = count_ - 1 - index; steps > 0; --steps)
        node = node->prev;
    return positionOf(node);
}
