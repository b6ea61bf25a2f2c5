// Finding objects by their class, their name and the values of their property rows: the rows
// are made as an object page makes them, without any page's window, and searched as text.
#pragma once

#include "CString.h"
#include "CStringArray.h"
#include "PxDbObjectId.h"

#include <memory>
#include <string>

class KedvoUiTdcDbObjectBase;
class PxDbDatabase;

struct KedvoFindOptions {
    CString text;
    bool classNames = true; // the object's class and the classes it derives from
    bool names = true;      // a symbol table record's name, a dictionary entry's key
    bool values = true;     // the value column of the object's property rows
    bool matchCase = false;
};

class KedvoObjectFinder {
public:
    explicit KedvoObjectFinder(const KedvoFindOptions& options);
    ~KedvoObjectFinder();

    // The objects of scope that match (erased ones left out), each once in scope order, with a
    // note saying what matched.
    void find(const PxDbObjectIdArray& scope, PxDbObjectIdArray& found, CStringArray& notes);
    // Whether the object matches; note says what matched first.
    bool matches(PxDbObjectId id, CString& note);

private:
    bool contains(const char* text) const;
    bool classMatches(PxDbObjectId id, CString& note) const;
    bool nameMatches(PxDbObjectId id, CString& note) const;
    bool valueMatches(PxDbObjectId id, CString& note);

    KedvoFindOptions m_options;
    std::string m_needle; // lower case unless the case must match
    // The rows an object page would list, made without its window; one for every object.
    std::unique_ptr<KedvoUiTdcDbObjectBase> m_rows;
};

// Every object of the database that is not erased, in handle order.
void kedvoDatabaseObjectIds(PxDbDatabase* database, PxDbObjectIdArray& ids);
