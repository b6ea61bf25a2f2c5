// The members of PxMapOf; included only where a map class is instantiated.
#pragma once

#include "PxMapOf.h"

#include <cassert>

template <typename KeyTraits, typename Value>
PxMapOf<KeyTraits, Value>::PxMapOf(INT_PTR blockSize) : pool_(blockSize) {}

template <typename KeyTraits, typename Value> PxMapOf<KeyTraits, Value>::~PxMapOf() = default;

template <typename KeyTraits, typename Value>
typename PxMapOf<KeyTraits, Value>::Node* PxMapOf<KeyTraits, Value>::find(Arg key) const {
    const auto found = index_.find(KeyTraits::ofArg(key));
    return found == index_.end() ? nullptr : found->second;
}

// The caller must have found the key absent: for a duplicate, emplace would keep the old entry and
// the new node would be in the list but out of reach of find. New nodes go to the tail, so the
// list keeps the order of insertion.
template <typename KeyTraits, typename Value>
typename PxMapOf<KeyTraits, Value>::Node* PxMapOf<KeyTraits, Value>::insert(Arg key) {
    Node* node = pool_.acquire();
    node->key = Key(key);
    node->prev = tail_;
    (tail_ ? tail_->next : head_) = node;
    tail_ = node;
    // The index key is made from the node's own key, not from the argument, so it does not depend
    // on the caller's storage.
    index_.emplace(KeyTraits::ofKey(node->key), node);
    return node;
}

// When the key is absent, value is left untouched.
template <typename KeyTraits, typename Value>
BOOL PxMapOf<KeyTraits, Value>::Lookup(Arg key, Value& value) const {
    const Node* node = find(key);
    if (!node)
        return FALSE;
    value = node->value;
    return TRUE;
}

// Merely reading an absent key adds it; Lookup tests for a key without changing the map.
template <typename KeyTraits, typename Value>
Value& PxMapOf<KeyTraits, Value>::operator[](Arg key) {
    Node* node = find(key);
    return (node ? node : insert(key))->value;
}

template <typename KeyTraits, typename Value>
void PxMapOf<KeyTraits, Value>::SetAt(Arg key, const Value& value) {
    (*this)[key] = value;
}

template <typename KeyTraits, typename Value> BOOL PxMapOf<KeyTraits, Value>::RemoveKey(Arg key) {
    Node* node = find(key);
    if (!node)
        return FALSE;
    // The index entry goes first, while the node's key, from which the entry was made, still
    // exists. RemoveAll keeps the same order.
    index_.erase(KeyTraits::ofKey(node->key));
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    pool_.release(node);
    return TRUE;
}

template <typename KeyTraits, typename Value> void PxMapOf<KeyTraits, Value>::RemoveAll() {
    index_.clear();
    pool_.clear();
    head_ = tail_ = nullptr;
}

// Hands out pairs in the order they were inserted, starting from a non-null position; after the
// last pair position comes from a null next.
template <typename KeyTraits, typename Value>
void PxMapOf<KeyTraits, Value>::GetNextAssoc(POSITION& position, Key& key, Value& value) const {
    assert(position && "GetNextAssoc past the last pair");
    const Node* node = reinterpret_cast<const Node*>(position);
    key = node->key;
    value = node->value;
    position = positionOf(node->next);
}

template <typename KeyTraits, typename Value>
void PxMapOf<KeyTraits, Value>::InitHashTable(UINT hashSize, BOOL allocateNow) {
    // The table is always allocated at once; `allocateNow` only keeps the familiar signature.
    static_cast<void>(allocateNow);
    // Asks for at least hashSize buckets; pairs already in the map stay.
    index_.rehash(hashSize);
}
