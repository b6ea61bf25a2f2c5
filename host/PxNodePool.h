// PxNodePool: the node store of the linked lists and maps. Nodes are allocated in blocks
// and never move, so a POSITION (a node's address) stays valid until its own node is removed.
#pragma once

#include "PxTypes.h"

#include <memory>
#include <vector>

// The place of an element in a list or map; null means "none" (before the first or after
// the last element).
typedef struct __POSITION* POSITION;

// Node needs a default constructor and a `Node* next` member, which links the free nodes.
template <typename Node> class PxNodePool {
public:
    explicit PxNodePool(INT_PTR blockSize) : blockSize_(blockSize > 0 ? blockSize : 10) {}

    Node* acquire() {
        if (!free_)
            addBlock();
        Node* node = free_;
        free_ = node->next;
        node->next = nullptr;
        return node;
    }
    // The node's value is reset at once, so a removed string gives its memory back.
    void release(Node* node) {
        *node = Node();
        node->next = free_;
        free_ = node;
    }
    void clear() {
        blocks_.clear();
        free_ = nullptr;
    }

private:
    void addBlock() {
        auto block = std::make_unique<Node[]>(static_cast<std::size_t>(blockSize_));
        for (INT_PTR i = blockSize_; i-- > 0;) {
            block[static_cast<std::size_t>(i)].next = free_;
            free_ = &block[static_cast<std::size_t>(i)];
        }
        blocks_.push_back(std::move(block));
    }

    INT_PTR blockSize_;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    Node* free_ = nullptr;
};
