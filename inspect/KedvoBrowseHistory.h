// The objects a browser has shown, in the order they were visited, and the place the browser
// is at among them: Back and Forward move along the list; visiting an object after going back
// drops the entries ahead of the place, as a web browser does.
#pragma once

#include "PxDbObjectId.h"

#include <cstddef>
#include <vector>

class KedvoBrowseHistory {
public:
    // The object now shown becomes the current entry. A null id, or the current entry's own
    // object again, changes nothing.
    void visit(PxDbObjectId id);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_entries.size(); }
    // Moves one entry back or forward and returns its object; null at either end.
    PxDbObjectId back();
    PxDbObjectId forward();

    // The current entry's object; null before the first visit.
    PxDbObjectId current() const;
    std::size_t size() const { return m_entries.size(); }

private:
    std::vector<PxDbObjectId> m_entries;
    std::size_t m_current = 0;
};
