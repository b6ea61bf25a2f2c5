// A list of (name, object id) pairs, kept sorted by name when filled with addSorted: the
// contents of combo boxes and list boxes of symbol names and dictionary entries.
#pragma once

#include "CPtrList.h"
#include "CString.h"
#include "PxDbObjectId.h"

// Owns its nodes, which is why copying is deleted: two lists with the same node pointers would
// both delete them. Entries can be reached by zero-based index or through the iterator.
class SdStrObjIdList {
public:
    explicit SdStrObjIdList(bool caseSensitive = true);
    virtual ~SdStrObjIdList();
    SdStrObjIdList(const SdStrObjIdList&) = delete;
    SdStrObjIdList& operator=(const SdStrObjIdList&) = delete;

    virtual POSITION addHead(const char* name, PxDbObjectId id);
    virtual POSITION addTail(const char* name, PxDbObjectId id);
    // Returns the position of the new entry, as addHead and addTail do.
    virtual POSITION addSorted(const char* name, PxDbObjectId id);
    virtual bool getAt(int index, CString& name, PxDbObjectId& id) const;
    // Sets index only when it returns true.
    virtual bool findById(PxDbObjectId id, int& index) const;
    virtual bool findByName(const char* name, int& index) const;
    virtual bool idForName(const char* name, PxDbObjectId& id) const;
    virtual bool nameForId(PxDbObjectId id, CString& name) const;
    virtual bool rename(const char* oldName, const char* newName);
    virtual void removeAt(int index);
    virtual void removeAll();

    int length() const { return static_cast<int>(m_list.GetCount()); }
    bool isCaseSensitive() const { return m_caseSensitive; }

private:
    // The iterator works directly on m_list and on the private node type.
    friend class SdStrObjIdListIterator;
    struct Node {
        CString name;
        PxDbObjectId id;
    };
    static Node* nodeAt(POSITION position, const CPtrList& list);

    CPtrList m_list;
    // Decides how addSorted compares names; the searches do not consult it.
    bool m_caseSensitive;
};

// Walks the list in either direction and starts at the head. It keeps no copy, so the list has to
// live longer than the iterator.
class SdStrObjIdListIterator {
public:
    explicit SdStrObjIdListIterator(const SdStrObjIdList& list);
    virtual ~SdStrObjIdListIterator() = default;

    virtual void toFirst();
    virtual void toLast();
    virtual void previous();
    virtual void next();
    virtual void item(CString& name, PxDbObjectId& id) const;
    virtual bool done() const;

private:
    const SdStrObjIdList& m_list;
    // Null once the walk has left either end, or when the list was empty at the start.
    POSITION m_position;
};
