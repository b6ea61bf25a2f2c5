// An application's xdata as a small store of tagged values: every item is a 1070 tag node
// followed by its value, a plain node or a list between 1002 "{" and "}" nodes.
#pragma once

#include "CPtrArray.h"
#include "PxDbObjectId.h"
#include "util/KedvoRbList.h"

class PxDbDatabase;
class PxDbObject;

// The value of a nested list item.
class KedvoXdataList {
public:
    KedvoXdataList() = default;
    virtual ~KedvoXdataList() = default;
    KedvoXdataList(const KedvoXdataList&) = delete;
    KedvoXdataList& operator=(const KedvoXdataList&) = delete;

    KedvoRbList m_xdata;
};

class KedvoXdataListIterator {
public:
    virtual ~KedvoXdataListIterator() = default;
};

class KedvoAppXdata {
public:
    // Registers the application in the database when it is missing.
    KedvoAppXdata(const char* appName, PxDbDatabase* database);
    virtual ~KedvoAppXdata();
    KedvoAppXdata(const KedvoAppXdata&) = delete;
    KedvoAppXdata& operator=(const KedvoAppXdata&) = delete;

    PxResBuf* findTag(int tag) const;
    void setInteger(int tag, int value);
    void setDistance(int tag, double value);
    void setString(int tag, const char* text);
    void setList(int tag, const KedvoXdataList& list);
    bool getList(int tag, KedvoXdataList& list) const;
    bool remove(int tag);
    // Replaces the items by an xdata chain (a leading -3 node and 1001 node are dropped).
    void setFromChain(PxResBuf* chain);
    void loadFromObject(const PxDbObject* object);

    const char* appName() const;
    PxResBuf* appNameItem() const { return m_appNameItem; }
    KedvoRbList& data() { return m_data; }
    const KedvoRbList& data() const { return m_data; }

private:
    // The last node of the tag's value, or null when the value does not close.
    static PxResBuf* valueEnd(PxResBuf* afterTag);
    // Replaces or appends a plain value of the given type code.
    PxResBuf* valueNodeFor(int tag, int valueType);
    static void printMalformed(int tag);

    KedvoRbList m_data;
    PxResBuf* m_appNameItem;
};

// An object's xdata split into one KedvoAppXdata per application, in order.
class KedvoAppXdataList {
public:
    explicit KedvoAppXdataList(PxDbObject* object);
    virtual ~KedvoAppXdataList();
    KedvoAppXdataList(const KedvoAppXdataList&) = delete;
    KedvoAppXdataList& operator=(const KedvoAppXdataList&) = delete;

    int length() const { return static_cast<int>(m_list.GetSize()); }
    KedvoAppXdata* at(int index) const;
    PxDbObject* object() const { return m_object; }

private:
    CPtrArray m_list;
    PxDbObject* m_object;
    PxResBuf* m_xdataStart = nullptr;
};

class KedvoAppXdataListIterator {
public:
    explicit KedvoAppXdataListIterator(const KedvoAppXdataList& list) : m_list(list) {}
    virtual ~KedvoAppXdataListIterator() = default;
    virtual void toFirst();
    virtual void toLast();
    virtual void previous();
    virtual void next();
    virtual KedvoAppXdata* item() const;
    virtual bool done() const;

private:
    const KedvoAppXdataList& m_list;
    int m_index = -1;
};
