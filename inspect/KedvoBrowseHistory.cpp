/*
 * Keeps a list of visited ids and an index into it; back and forward move only the index, while
 * visit cuts and extends the list.
 */
#include "inspect/KedvoBrowseHistory.h"

void KedvoBrowseHistory::visit(PxDbObjectId id) {
    if (id.isNull() || id == current())
        return;
    // Resizing an empty list would put a null entry ahead of the first visit.
    if (!m_entries.empty())
        m_entries.resize(m_current + 1);
    m_entries.push_back(id);
    m_current = m_entries.size() - 1;
}

PxDbObjectId KedvoBrowseHistory::back() {
    if (!canGoBack())
        return PxDbObjectId::kNull;
    --m_current;
    return m_entries[m_current];
}

PxDbObjectId KedvoBrowseHistory::forward() {
    if (!canGoForward())
        return PxDbObjectId::kNull;
    ++m_current;
    return m_entries[m_current];
}

PxDbObjectId KedvoBrowseHistory::current() const {
    return m_entries.empty() ? PxDbObjectId::kNull : m_entries[m_current];
}
