/*
 * Keeps a head and a tail pointer on one singly linked chain, so that appending need not walk from
 * the head. The tail is null exactly when the head is, and each routine that changes the chain
 * restores that.
 */
#include "util/KedvoRbList.h"

KedvoRbList::KedvoRbList(PxResBuf* chain) : m_head(chain) {
    findTail();
}

KedvoRbList::~KedvoRbList() {
    pxutRelRb(m_head);
}

void KedvoRbList::findTail() {
    m_tail = m_head;
    while (m_tail != nullptr && m_tail->next != nullptr)
        m_tail = m_tail->next;
}

void KedvoRbList::addTail(PxResBuf* node) {
    if (node == nullptr)
        return;
    if (m_head == nullptr)
        m_head = node;
    else
        m_tail->next = node;
    m_tail = node;
    // The node may lead a whole chain, so the tail moves on to its last node.
    while (m_tail->next != nullptr)
        m_tail = m_tail->next;
}

PxResBuf* KedvoRbList::remove(PxResBuf* node) {
    return removeRange(node, node);
}

PxResBuf* KedvoRbList::removeRange(PxResBuf* first, PxResBuf* last) {
    if (first == nullptr || last == nullptr)
        return nullptr;
    PxResBuf* before = nullptr;
    PxResBuf* node = m_head;
    while (node != nullptr && node != first) {
        before = node;
        node = node->next;
    }
    if (node == nullptr)
        return nullptr;
    // The search for last starts at first, so a reversed pair is refused before any link has
    // changed.
    while (node != nullptr && node != last)
        node = node->next;
    if (node == nullptr)
        return nullptr;
    PxResBuf* after = last->next;
    if (before == nullptr)
        m_head = after;
    else
        before->next = after;
    if (m_tail == last)
        m_tail = before;
    // Cutting the link keeps a release of the returned range from running on into nodes still in
    // the list.
    last->next = nullptr;
    return first;
}

PxResBuf* KedvoRbList::detach() {
    PxResBuf* chain = m_head;
    m_head = nullptr;
    m_tail = nullptr;
    return chain;
}

// The old chain is released first, so the new one must not share nodes with it.
void KedvoRbList::adoptData(PxResBuf* chain) {
    pxutRelRb(m_head);
    m_head = chain;
    findTail();
}
