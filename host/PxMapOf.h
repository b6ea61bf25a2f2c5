// PxMapOf: the hash map behind CMapPtrToPtr, CMapPtrToWord, CMapStringToPtr and
// CMapStringToString.
//
// Iteration (GetStartPosition, GetNextAssoc) visits every pair once, in the order in which
// the keys were first added; setting the value of an existing key keeps its place. The
// order is therefore stable while the map is unchanged. A walk may also remove the pair it
// has just been given, or any pair but the one its POSITION names next; pairs added during
// a walk come last.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "PxNodePool.h"
#include "PxTypes.h"

#include <string_view>
#include <unordered_map>

// How a map reaches its keys: the stored key, the argument type that names one, and the
// hashable view of both. String keys compare case-sensitively, byte by byte.
struct PxStringKey {
    using Key = CString;
    using Arg = LPCTSTR;
    using View = std::string_view;
    static View ofKey(const CString& key) {
        return View(key.GetString(), static_cast<std::size_t>(key.GetLength()));
    }
    static View ofArg(LPCTSTR key) { return key ? View(key) : View(); }
};

struct PxPointerKey {
    using Key = void*;
    using Arg = void*;
    using View = void*;
    static View ofKey(void* key) { return key; }
    static View ofArg(void* key) { return key; }
};

template <typename KeyTraits, typename Value> class PxMapOf : public CObject {
public:
    using Key = typename KeyTraits::Key;
    using Arg = typename KeyTraits::Arg;

    // Nodes are allocated `blockSize` at a time.
    explicit PxMapOf(INT_PTR blockSize = 10);
    ~PxMapOf() override;
    PxMapOf(const PxMapOf&) = delete;
    PxMapOf& operator=(const PxMapOf&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(index_.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return index_.empty(); }

    BOOL Lookup(Arg key, Value& value) const;
    // Adds the key, with an empty (zero) value, when it is not in the map yet.
    Value& operator[](Arg key);
    void SetAt(Arg key, const Value& value);
    BOOL RemoveKey(Arg key);
    void RemoveAll();

    // Null for an empty map.
    POSITION GetStartPosition() const { return positionOf(head_); }
    // Returns the pair at `position` and moves it to the next pair, null after the last.
    void GetNextAssoc(POSITION& position, Key& key, Value& value) const;

    // The hash table grows by itself; these size it up front and report its size.
    void InitHashTable(UINT hashSize, BOOL allocateNow = TRUE);
    UINT GetHashTableSize() const { return static_cast<UINT>(index_.bucket_count()); }

private:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        Key key{};
        Value value{};
    };

    static POSITION positionOf(Node* node) { return reinterpret_cast<POSITION>(node); }
    Node* find(Arg key) const;
    Node* insert(Arg key);

    PxNodePool<Node> pool_;
    // Views into the keys held by the nodes, which never move.
    std::unordered_map<typename KeyTraits::View, Node*> index_;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
};
