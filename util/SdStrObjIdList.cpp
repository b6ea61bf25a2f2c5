/*
 * Keeps each pair in a heap node that the pointer list refers to, so the list owns its nodes and
 * must delete them itself whenever entries go. Searches walk from the head and give zero-based
 * indexes, and the conversions between name and id chain such a search with getAt(). The iterator
 * holds only a reference to the list and a position in it, so the list must outlive it and the
 * entry it stands on must not be removed.
 */
#include "util/SdStrObjIdList.h"

#include "util/KedvoTools.h"

namespace {
// Moving or reading past the ends is the caller's error; it is reported, not followed.
void reportInvalidPosition() {
    KedvoTools::printErrorStatus(Vstl::eInvalidInput);
}
} // namespace

SdStrObjIdList::SdStrObjIdList(bool caseSensitive) : m_list(10), m_caseSensitive(caseSensitive) {}

SdStrObjIdList::~SdStrObjIdList() {
    removeAll();
}

SdStrObjIdList::Node* SdStrObjIdList::nodeAt(POSITION position, const CPtrList& list) {
    return static_cast<Node*>(list.GetAt(position));
}

POSITION SdStrObjIdList::addHead(const char* name, PxDbObjectId id) {
    return m_list.AddHead(new Node{name, id});
}

POSITION SdStrObjIdList::addTail(const char* name, PxDbObjectId id) {
    return m_list.AddTail(new Node{name, id});
}

// Relies on the list being in order already, since it stops at the first larger name: adding "B"
// to "A", "C" goes in before "C". Equal names are passed over, so a duplicate lands behind the
// ones already there.
POSITION SdStrObjIdList::addSorted(const char* name, PxDbObjectId id) {
    CString newName(name);
    for (POSITION position = m_list.GetHeadPosition(); position != nullptr;) {
        // GetNext moves position on, so the entry being compared is kept for InsertBefore.
        POSITION current = position;
        Node* node = static_cast<Node*>(m_list.GetNext(position));
        int order =
            m_caseSensitive ? node->name.Compare(newName) : node->name.CompareNoCase(newName);
        if (order > 0)
            return m_list.InsertBefore(current, new Node{newName, id});
    }
    return m_list.AddTail(new Node{newName, id});
}

bool SdStrObjIdList::getAt(int index, CString& name, PxDbObjectId& id) const {
    POSITION position = m_list.FindIndex(index);
    // An index outside the list gives a null position, and name and id are left untouched.
    if (position == nullptr)
        return false;
    const Node* node = nodeAt(position, m_list);
    name = node->name;
    id = node->id;
    return true;
}

bool SdStrObjIdList::findById(PxDbObjectId id, int& index) const {
    int current = 0;
    for (POSITION position = m_list.GetHeadPosition(); position != nullptr; ++current) {
        if (static_cast<const Node*>(m_list.GetNext(position))->id == id) {
            index = current;
            return true;
        }
    }
    return false;
}

bool SdStrObjIdList::findByName(const char* name, int& index) const {
    int current = 0;
    for (POSITION position = m_list.GetHeadPosition(); position != nullptr; ++current) {
        // Ignores case, unlike rename(), which needs the exact spelling. The first match gives the
        // index.
        if (static_cast<const Node*>(m_list.GetNext(position))->name.CompareNoCase(name) == 0) {
            index = current;
            return true;
        }
    }
    return false;
}

bool SdStrObjIdList::idForName(const char* name, PxDbObjectId& id) const {
    int index = 0;
    CString found;
    // getAt() runs only after a hit, so id keeps its value when the name is not found.
    return findByName(name, index) && getAt(index, found, id);
}

bool SdStrObjIdList::nameForId(PxDbObjectId id, CString& name) const {
    int index = 0;
    PxDbObjectId found;
    return findById(id, index) && getAt(index, name, found);
}

bool SdStrObjIdList::rename(const char* oldName, const char* newName) {
    for (POSITION position = m_list.GetHeadPosition(); position != nullptr;) {
        auto* node = static_cast<Node*>(m_list.GetNext(position));
        // Only the first match is renamed, and it keeps its place, so indexes stay as they were.
        if (node->name == oldName) {
            node->name = newName;
            return true;
        }
    }
    return false;
}

void SdStrObjIdList::removeAt(int index) {
    POSITION position = m_list.FindIndex(index);
    if (position == nullptr)
        return;
    // The node goes first, while the position can still lead to it; RemoveAt drops just the list
    // entry.
    delete nodeAt(position, m_list);
    m_list.RemoveAt(position);
}

void SdStrObjIdList::removeAll() {
    // GetNext steps on before the node is deleted, so the walk never depends on freed memory. The
    // entries still hold dead pointers until RemoveAll below.
    for (POSITION position = m_list.GetHeadPosition(); position != nullptr;)
        delete static_cast<Node*>(m_list.GetNext(position));
    m_list.RemoveAll();
}

SdStrObjIdListIterator::SdStrObjIdListIterator(const SdStrObjIdList& list)
    : m_list(list), m_position(list.m_list.GetHeadPosition()) {}

void SdStrObjIdListIterator::toFirst() {
    m_position = m_list.m_list.GetHeadPosition();
}

void SdStrObjIdListIterator::toLast() {
    m_position = m_list.m_list.GetTailPosition();
}

void SdStrObjIdListIterator::previous() {
    if (done()) {
        reportInvalidPosition();
        return;
    }
    // Stepping back from the head makes the position null, the same state as running off the tail;
    // only toFirst() or toLast() leads back from there.
    m_list.m_list.GetPrev(m_position);
}

void SdStrObjIdListIterator::next() {
    if (done()) {
        reportInvalidPosition();
        return;
    }
    m_list.m_list.GetNext(m_position);
}

void SdStrObjIdListIterator::item(CString& name, PxDbObjectId& id) const {
    // Past the end the error is printed and the caller's name and id stay unchanged.
    if (done()) {
        reportInvalidPosition();
        return;
    }
    const SdStrObjIdList::Node* node = SdStrObjIdList::nodeAt(m_position, m_list.m_list);
    name = node->name;
    id = node->id;
}

bool SdStrObjIdListIterator::done() const {
    return m_position == nullptr;
}
