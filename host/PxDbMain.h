// Free functions of the database layer: opening objects by id, legacy entity names, name
// validity and the list of live databases.
#pragma once

#include "PxDb.h"
#include "PxDbObject.h"
#include "PxDbObjectId.h"
#include "PxTypes.h"

class PxDbDatabase;

// Opens the object of id in mode. A failed open leaves object null. Many readers or one
// writer: a write open is refused while the object is open in any mode (eWasOpenForRead,
// eWasOpenForWrite, eWasOpenForNotify, eWasNotifying); a read open is refused while it is
// open for write; erased objects open only with openErased (else eWasErased).
Vstl::ErrorStatus pxdbOpenObject(PxDbObject*& object, PxDbObjectId id, PxDb::OpenMode mode,
                                 bool openErased = false);

// The typed form: refuses objects of another class with eNotThatKindOfClass (and leaves
// nothing open).
template <typename T>
Vstl::ErrorStatus pxdbOpenObject(T*& object, PxDbObjectId id, PxDb::OpenMode mode,
                                 bool openErased = false) {
    object = nullptr;
    PxDbObject* opened = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(opened, id, mode, openErased); es != Vstl::eOk)
        return es;
    object = T::cast(opened);
    if (object == nullptr) {
        opened->close();
        return Vstl::eNotThatKindOfClass;
    }
    return Vstl::eOk;
}

// Legacy entity names: the name of an id and back. eNullObjectId for the null id,
// eInvalidVezName for a name that names no live object stub.
Vstl::ErrorStatus pxdbGetVezName(PxName& name, PxDbObjectId id);
Vstl::ErrorStatus pxdbGetObjectId(PxDbObjectId& id, const PxName name);

// True when the text is a valid symbol name: not empty, at most 255 bytes, none of
// <>/\":;?*|,=` and no control characters; with pipeAllowed a "|" is allowed (names of
// records from external references).
bool pxdbSNValid(const char* name, bool pipeAllowed);

// The names the host reserves for its own records and values, by number.
namespace PxDb {
enum ReservedString {
    kReservedByLayer = 0,
    kReservedByBlock = 1,
    kReservedNone = 2,
    kReservedContinuous = 3,
    kReservedStandard = 4,
    kReservedNormal = 5,
    kReservedDefPoints = 6,
    kReservedDefault = 7,
    kReservedMissing = 8,
    kReservedByColor = 9,
    kReservedModel = 10,
    kReservedGlobal = 11,
};
}
// The reserved name ("Standard" for kReservedStandard); the host has one language, so the localised
// and the non-localised forms agree. Null for a number outside the list.
const char* pxdbGetReservedString(int reserved, bool localized);

// The databases alive, in the order they were made.
const PxArray<PxDbDatabase*>& pxdbActiveDatabaseArray();
