// The owner of one result-buffer chain: releases it when it goes.
#pragma once

#include "PxResBuf.h"

class KedvoRbList {
public:
    KedvoRbList() = default;
    // Takes ownership of the chain.
    explicit KedvoRbList(PxResBuf* chain);
    virtual ~KedvoRbList();
    KedvoRbList(const KedvoRbList&) = delete;
    KedvoRbList& operator=(const KedvoRbList&) = delete;

    PxResBuf* data() const { return m_head; }
    PxResBuf* tail() const { return m_tail; }
    bool isEmpty() const { return m_head == nullptr; }

    // Appends a node or a chain; the list owns it.
    void addTail(PxResBuf* node);
    // Unlinks node and hands it back, or null when it is not in the chain.
    PxResBuf* remove(PxResBuf* node);
    // Unlinks first through last and hands back first, or null when they are not a range of
    // the chain.
    PxResBuf* removeRange(PxResBuf* first, PxResBuf* last);
    // Gives the chain away and empties the list.
    PxResBuf* detach();
    // Releases the chain and takes the new one.
    void adoptData(PxResBuf* chain);

private:
    void findTail();

    PxResBuf* m_head = nullptr;
    PxResBuf* m_tail = nullptr;
};
