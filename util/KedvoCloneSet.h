// The clone set: per open database, the extra objects the user wants carried along whenever
// that database is written out with wblock. Every database known to the set has exactly one
// id array, possibly empty.
//
//     KedvoCloneSet set;                  // one empty array per active database
//     set.addObjects(pickedIds);          // each id goes to its own database's array
//     set.objectsFor(database, ids);      // false for a database the set does not know
#pragma once

#include "CMapPtrToPtr.h"
#include "PxDbObjectId.h"

class PxDbDatabase;

class KedvoCloneSet {
public:
    KedvoCloneSet();
    virtual ~KedvoCloneSet();
    KedvoCloneSet(const KedvoCloneSet&) = delete;
    KedvoCloneSet& operator=(const KedvoCloneSet&) = delete;

    // Adds an empty array unless the database is known.
    void addDatabase(PxDbDatabase* database);
    // Deletes the database's array and forgets the database.
    void removeDatabase(PxDbDatabase* database);
    // Appends each non-null id to its database's array unless it is there; ids of unknown
    // databases are ignored.
    void addObjects(const PxDbObjectIdArray& ids);
    // Removes the first occurrence of each non-null id from its database's array.
    void removeObjects(const PxDbObjectIdArray& ids);
    // Empties the database's array; false when the set does not know the database.
    bool removeAllObjects(PxDbDatabase* database);
    // Appends every known database, in the order they became known.
    void databases(PxArray<PxDbDatabase*>& out) const;
    // Copies the database's array; false when the set does not know the database.
    bool objectsFor(PxDbDatabase* database, PxDbObjectIdArray& out) const;

private:
    PxDbObjectIdArray* arrayFor(PxDbDatabase* database) const;

    CMapPtrToPtr arrays_{10};
};
