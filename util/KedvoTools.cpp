#include "util/KedvoTools.h"

#include "PxApDocManager.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbEntity.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbMlineStyle.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbUcs.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxEdSystemVariables.h"
#include "PxGeContext.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "afxwin.h"

#include <cmath>
#include <memory>

namespace {

// Fetched anew on each call and not cached, so the conversions below follow whichever drawing is
// the working one at that moment.
PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// The UCS matrix of the database, or the identity when it has none.
PxGeMatrix3d ucsMatrix(PxDbDatabase* database) {
    // The matrix takes UCS coordinates to world coordinates. For an unrotated UCS with its origin
    // at (10,0,0) it maps (2,0,0) to (12,0,0); its inverse goes the other way.
    PxGeMatrix3d matrix;
    if (!pxdbUcsMatrix(matrix, database))
        matrix.setToIdentity();
    return matrix;
}

// The table of each record class, as the database names its id.
struct RecordTable {
    // Holds the desc function itself and not its result, so no class descriptor has to exist yet
    // when this table is initialized; it is called only during a lookup.
    PxRxClass* (*recordClass)();
    PxDbObjectId (PxDbDatabase::*tableId)() const;
};

const RecordTable kRecordTables[] = {
    {PxDbBlockTableRecord::desc, &PxDbDatabase::blockTableId},
    {PxDbDimStyleTableRecord::desc, &PxDbDatabase::dimStyleTableId},
    {PxDbLayerTableRecord::desc, &PxDbDatabase::layerTableId},
    {PxDbLinetypeTableRecord::desc, &PxDbDatabase::linetypeTableId},
    {PxDbTextStyleTableRecord::desc, &PxDbDatabase::textStyleTableId},
    {PxDbRegAppTableRecord::desc, &PxDbDatabase::regAppTableId},
    {PxDbUCSTableRecord::desc, &PxDbDatabase::UCSTableId},
    {PxDbViewTableRecord::desc, &PxDbDatabase::viewTableId},
    {PxDbViewportTableRecord::desc, &PxDbDatabase::viewportTableId},
};

Vstl::ErrorStatus setVariable(const char* name, const PxResBuf& value) {
    // Whatever the reason for the refusal, callers get eInvalidInput; the message box names the
    // variable, so the user can tell which setting failed.
    if (pxedSetVar(name, &value) == PxEd::kNormal)
        return Vstl::eOk;
    CString message;
    message.Format("Could not set system variable \"%s\".", name);
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return Vstl::eInvalidInput;
}

// Erases every entity of a block, which stays open for write.
void eraseContents(PxDbBlockTableRecord* block) {
    PxDbBlockTableRecordIterator* raw = nullptr;
    if (block->newIterator(raw) != Vstl::eOk)
        return;
    // The iterator is the caller's to delete, and the unique_ptr does that on every way out of the
    // loop.
    std::unique_ptr<PxDbBlockTableRecordIterator> iter(raw);
    for (; !iter->done(); iter->step()) {
        PxDbEntity* entity = nullptr;
        // An entity that cannot be opened for write is skipped and stays in the block; the loop
        // goes on with the next one.
        if (iter->getEntity(entity, PxDb::kForWrite) != Vstl::eOk)
            continue;
        entity->erase();
        entity->close();
    }
}

// A new block record with an empty path, added to the open block table.
Vstl::ErrorStatus addBlockRecord(PxDbBlockTable* table, const char* name,
                                 PxDbBlockTableRecord*& record, PxDbObjectId& id) {
    // Until table->add succeeds, the record belongs to this function. Each step runs only if the
    // one before it worked, so the first failure is the status that gets reported.
    record = new PxDbBlockTableRecord();
    Vstl::ErrorStatus status = record->setPathName("");
    if (status == Vstl::eOk)
        status = record->setName(name);
    if (status == Vstl::eOk)
        status = table->add(id, record);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        // The record did not get into the table, so it must be deleted and not closed. Clearing
        // the pointer keeps the caller from using the freed record.
        delete record;
        record = nullptr;
    }
    return status;
}

} // namespace

namespace KedvoTools {

// Prints nothing for eOk, so a caller may pass on a status without testing it first.
void printErrorStatus(Vstl::ErrorStatus status) {
    if (status != Vstl::eOk)
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(status));
}

namespace {
// The entity of a pick, or false after reporting why there is none.
bool pickEntity(const char* prompt, PxDbObjectId& id) {
    PxName name = {0, 0};
    PxPoint point = {0, 0, 0};
    if (pxedEntSel(prompt == nullptr ? "\nSelect an entity: " : prompt, name, point) !=
        PxEd::kNormal) {
        pxutPrintf("\nNothing selected.");
        return false;
    }
    Vstl::ErrorStatus status = pxdbGetObjectId(id, name);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return false;
    }
    return true;
}
} // namespace

// The entity comes back open for read, and the caller must close it. Null means that the pick or
// the open failed, which has already been reported.
PxDbEntity* selectEntity(const char* prompt) {
    PxDbObjectId id;
    if (!pickEntity(prompt, id))
        return nullptr;
    PxDbEntity* entity = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(entity, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return nullptr;
    }
    return entity;
}

// Opens nothing, so there is nothing to close afterwards. Suits callers that want to choose the
// open mode themselves.
bool selectEntityId(PxDbObjectId& id) {
    return pickEntity(nullptr, id);
}

// Like printErrorStatus, but with a message box that waits for the user, so it fits single
// failures better than loops.
void alertErrorStatus(Vstl::ErrorStatus status) {
    if (status == Vstl::eOk)
        return;
    CString message;
    message.Format("ZEV ERROR: %s", vstlErrorStatusText(status));
    AfxMessageBox(message, MB_OK | MB_ICONWARNING);
}

namespace {
// Here which is 0 for x, 1 for y and 2 for z. It indexes a three-element array, so no other value
// may be passed. Without a UCS the world axis of the same number is returned.
PxGeVector3d ucsAxis(PxDbDatabase* database, int which) {
    PxGeMatrix3d matrix;
    if (!pxdbUcsMatrix(matrix, database))
        return which == 0 ? PxGeVector3d::kXAxis
                          : (which == 1 ? PxGeVector3d::kYAxis : PxGeVector3d::kZAxis);
    PxGePoint3d origin;
    PxGeVector3d axes[3];
    matrix.getCoordSystem(origin, axes[0], axes[1], axes[2]);
    return axes[which];
}
} // namespace

// Treats the entity's present coordinates as UCS coordinates and moves it to the matching world
// position. With the UCS origin at (10,0,0) and no rotation, a point at (2,0,0) ends up at
// (12,0,0). Calling it twice moves the entity twice.
void transformToUcs(PxDbEntity* entity, PxDbDatabase* database) {
    entity->transformBy(ucsMatrix(database));
}

void ucsXAxis(PxGeVector3d& axis, PxDbDatabase* database) {
    axis = ucsAxis(database, 0);
}
void ucsYAxis(PxGeVector3d& axis, PxDbDatabase* database) {
    axis = ucsAxis(database, 1);
}
void ucsZAxis(PxGeVector3d& axis, PxDbDatabase* database) {
    axis = ucsAxis(database, 2);
}

void ucsPlane(PxGePlane& plane, PxDbDatabase* database) {
    PxGeMatrix3d matrix;
    if (!pxdbUcsMatrix(matrix, database)) {
        plane = PxGePlane(PxGePoint3d::kOrigin, PxGeVector3d::kIdentity);
        return;
    }
    PxGePoint3d origin;
    PxGeVector3d x;
    PxGeVector3d y;
    PxGeVector3d z;
    matrix.getCoordSystem(origin, x, y, z);
    // The plane is spanned by the x and y axes of the UCS; z is filled only because getCoordSystem
    // hands out all three axes.
    plane = PxGePlane(origin, x, y);
}

void ucsAlignMatrix(PxGeMatrix3d& matrix, const PxGeVector3d& offset, PxDbDatabase* database) {
    PxGeMatrix3d ucs;
    if (!pxdbUcsMatrix(ucs, database)) {
        matrix.setToIdentity();
        return;
    }
    PxGePoint3d origin;
    PxGeVector3d x;
    PxGeVector3d y;
    PxGeVector3d z;
    ucs.getCoordSystem(origin, x, y, z);
    // The offset is added to an origin given in world coordinates, so it is measured along the
    // world axes and not along those of the UCS.
    origin += offset;
    // Maps the shifted UCS frame onto the world frame. With the UCS origin at (10,0,0), no
    // rotation and an offset of (5,0,0), the point (15,0,0) lands on (0,0,0).
    matrix.setToAlignCoordSys(origin, x, y, z, PxGePoint3d::kOrigin, PxGeVector3d::kXAxis,
                              PxGeVector3d::kYAxis, PxGeVector3d::kZAxis);
}

// Builds a full frame from a normal alone by the arbitrary axis method. The normal must have unit
// length: the bound test assumes it, and the vector goes into the matrix as it is.
void normalToMatrix(const PxGeVector3d& normal, PxGeMatrix3d& matrix) {
    if (normal == PxGeVector3d::kZAxis) {
        matrix.setToIdentity();
        return;
    }
    // Near the world z axis, a cross product with z would be close to zero and give an unstable x
    // axis, so y is the reference there. For (0,0,-1) this gives x = (-1,0,0) and y = (0,1,0). The
    // normal (1,0,0) uses z and gives x = (0,1,0) and y = (0,0,1).
    constexpr double kArbitraryBound = 1.0 / 64.0;
    PxGeVector3d reference =
        std::fabs(normal.x) < kArbitraryBound && std::fabs(normal.y) < kArbitraryBound
            ? PxGeVector3d::kYAxis
            : PxGeVector3d::kZAxis;
    PxGeVector3d xAxis = reference.crossProduct(normal).normalize(PxGeContext::gTol);
    PxGeVector3d yAxis = normal.crossProduct(xAxis).normalize(PxGeContext::gTol);
    matrix.setCoordSystem(PxGePoint3d::kOrigin, xAxis, yAxis, normal);
}

void wcsToUcsPoint(PxGePoint3d& ucsPoint, const PxGePoint3d& wcsPoint) {
    // The inverse is needed because the matrix leads from UCS to world. With the UCS origin at
    // (10,0,0) and no rotation, the world point (12,0,0) becomes (2,0,0).
    ucsPoint = ucsMatrix(workingDatabase()).inverse() * wcsPoint;
}

void ucsToWcsPoint(PxGePoint3d& wcsPoint, const PxGePoint3d& ucsPoint) {
    wcsPoint = ucsMatrix(workingDatabase()) * ucsPoint;
}

void ucsToWcsVector(PxGeVector3d& wcsVector, const PxGeVector3d& ucsVector) {
    wcsVector = ucsVector;
    wcsVector.transformBy(ucsMatrix(workingDatabase()));
}

void ucsToWcsPoints(PxGePoint3dArray& points) {
    // Read once before the loop, so all points are converted with the same UCS and the host is
    // asked only once. The points are replaced in place.
    PxGeMatrix3d matrix = ucsMatrix(workingDatabase());
    for (PxGePoint3d& point : points)
        point = matrix * point;
}

// Appends to the array without clearing it, so a caller that reuses an array must empty it first
// or it will list documents twice.
void collectDocuments(PxArray<PxApDocument*>& documents) {
    std::unique_ptr<PxApDocumentIterator> iter(pxDocManagerPtr()->newPxApDocumentIterator());
    for (; !iter->done(); iter->step()) {
        if (PxApDocument* document = iter->document())
            documents.append(document);
    }
}

Vstl::ErrorStatus checkSameBlock(const PxDbEntity* entity, PxDbObjectId referencedId) {
    if (entity == nullptr)
        return Vstl::eInvalidInput;
    // A null id means that nothing is referenced, so there is no conflict and the check passes.
    if (referencedId.isNull())
        return Vstl::eOk;
    PxDbEntity* referenced = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(referenced, referencedId, PxDb::kForRead);
    if (status != Vstl::eOk)
        return status;
    // The database is compared first, so a reference into another drawing is reported as
    // eWrongDatabase and not as the less exact eNotInBlock.
    if (referenced->database() != entity->database())
        status = Vstl::eWrongDatabase;
    else if (referenced->ownerId() != entity->ownerId())
        status = Vstl::eNotInBlock;
    referenced->close();
    return status;
}

PxDbObjectId getNamedDictionaryId(const char* name, PxDbDatabase* database) {
    PxDbDictionary* named = nullptr;
    Vstl::ErrorStatus status =
        pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForRead);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return PxDbObjectId::kNull;
    }
    PxDbObjectId id;
    // The id's class can be read without opening the entry, so an existing dictionary is found
    // while the parent is open only for read.
    if (named->getAt(name, id) == Vstl::eOk && id.objectClass() != nullptr &&
        id.objectClass()->isDerivedFrom(PxDbDictionary::desc())) {
        named->close();
        return id;
    }
    // Creating an entry changes the parent, so it must be open for write; an existing dictionary
    // never gets this far. If the name is taken by something that is not a dictionary,
    // openOrCreateSubDictionary returns null and the result is a null id.
    status = named->upgradeOpen();
    if (status == Vstl::eOk || status == Vstl::eWasOpenForWrite) {
        if (PxDbDictionary* created = openOrCreateSubDictionary(name, named)) {
            id = created->objectId();
            // The new dictionary comes back open and only its id is wanted, so it is closed here
            // before the id is returned.
            created->close();
        } else {
            id = PxDbObjectId::kNull;
        }
    } else {
        id = PxDbObjectId::kNull;
    }
    named->close();
    return id;
}

// Looks up without creating, and stays silent on failure. The dictionary comes back open for read
// and must be closed by the caller; null covers a missing entry as well as one of another type.
PxDbDictionary* openNamedDictionary(const char* name, PxDbDatabase* database) {
    PxDbDictionary* named = nullptr;
    if (pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForRead) != Vstl::eOk)
        return nullptr;
    PxDbObject* entry = nullptr;
    PxDbDictionary* dictionary = nullptr;
    if (named->getAt(name, entry, PxDb::kForRead) == Vstl::eOk) {
        dictionary = PxDbDictionary::cast(entry);
        // The entry is open even though it has the wrong type. Since the caller gets null and
        // cannot close it, it has to be closed here.
        if (dictionary == nullptr)
            entry->close();
    }
    named->close();
    return dictionary;
}

// The parent is opened for write at once, because a new entry may have to be added. The dictionary
// returned stays open after the parent is closed, and closing it is up to the caller.
PxDbDictionary* openOrCreateNamedDictionary(const char* name, PxDbDatabase* database) {
    PxDbDictionary* named = nullptr;
    Vstl::ErrorStatus status =
        pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return nullptr;
    }
    PxDbDictionary* dictionary = openOrCreateSubDictionary(name, named);
    named->close();
    return dictionary;
}

// The parent must be open for write, since setAt changes it. An existing dictionary is opened for
// write and a new one is handed over open, so the caller closes the result either way.
PxDbDictionary* openOrCreateSubDictionary(const char* name, PxDbDictionary* parent) {
    PxDbObject* entry = nullptr;
    Vstl::ErrorStatus status = parent->getAt(name, entry, PxDb::kForWrite);
    if (status == Vstl::eOk) {
        if (auto* dictionary = PxDbDictionary::cast(entry))
            return dictionary;
        entry->close();
        return nullptr;
    }
    // Only a missing key leads to creation. With any other error the entry may well exist, and
    // adding a new dictionary under that name could replace it.
    if (status != Vstl::eKeyNotFound) {
        printErrorStatus(status);
        return nullptr;
    }
    auto* created = new PxDbDictionary();
    PxDbObjectId id;
    status = parent->setAt(name, created, id);
    if (status != Vstl::eOk) {
        pxutPrintf("\nERROR: could not create dictionary \"%s\" (%s)", name,
                   vstlErrorStatusText(status));
        // setAt failed, so the parent did not take the dictionary over and it is still ours to
        // delete.
        delete created;
        return nullptr;
    }
    return created;
}

bool dictionaryEntryName(PxDbObjectId id, CString& name) {
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
        return false;
    PxDbDictionary* owner = nullptr;
    bool found = false;
    // The owner is opened as a dictionary, so an object owned by something else fails here and the
    // function returns false with name unchanged.
    if (pxdbOpenObject(owner, object->ownerId(), PxDb::kForRead) == Vstl::eOk) {
        char* key = nullptr;
        if (owner->nameAt(id, key) == Vstl::eOk) {
            // The key must be copied before the buffer behind it is released a few lines down.
            name = key;
            found = true;
        }
        pxutDelBuffer(key);
        owner->close();
    }
    object->close();
    return found;
}

PxDbDictionary* openExtensionDictionary(PxDbObject* object) {
    // Creating the dictionary modifies the object, so an object without one must be open for
    // write. The dictionary itself is returned open for write and must be closed by the caller.
    if (object->extensionDictionary().isNull()) {
        Vstl::ErrorStatus status = object->createExtensionDictionary();
        if (status != Vstl::eOk) {
            printErrorStatus(status);
            return nullptr;
        }
    }
    if (object->extensionDictionary().isNull()) {
        pxutPrintf("\nERROR: Could not create an extension dictionary.");
        return nullptr;
    }
    PxDbDictionary* dictionary = nullptr;
    if (pxdbOpenObject(dictionary, object->extensionDictionary(), PxDb::kForWrite) != Vstl::eOk)
        return nullptr;
    return dictionary;
}

Vstl::ErrorStatus symbolName(PxDbObjectId id, CString& name) {
    if (id.isNull()) {
        // The name is filled even though a failure status follows, so callers that only display it
        // have something to show.
        name = "PxDbObjectId::kNull";
        return Vstl::eNullObjectId;
    }
    PxDbSymbolTableRecord* record = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(record, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        // The real status has been printed; the caller gets eInvalidInput for every failed open,
        // which keeps it distinct from eNullObjectId.
        return Vstl::eInvalidInput;
    }
    record->getName(name);
    record->close();
    return Vstl::eOk;
}

Vstl::ErrorStatus mlineStyleName(PxDbObjectId id, CString& name) {
    PxDbMlineStyle* style = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(style, id, PxDb::kForRead);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return Vstl::eInvalidInput;
    }
    name = style->name();
    style->close();
    return Vstl::eOk;
}

PxDbSymbolTable* openSymbolTable(PxRxClass* recordClass, PxDb::OpenMode mode,
                                 PxDbDatabase* database) {
    for (const RecordTable& table : kRecordTables) {
        // The class must be the very one listed; a class derived from a listed record class does
        // not match and ends in the eInvalidInput message.
        if (table.recordClass() != recordClass)
            continue;
        PxDbSymbolTable* symbols = nullptr;
        // The entry holds a pointer to a database member function, and this syntax calls it on the
        // given database, so one table of functions serves all drawings.
        Vstl::ErrorStatus status = pxdbOpenObject(symbols, (database->*table.tableId)(), mode);
        if (status != Vstl::eOk) {
            printErrorStatus(status);
            return nullptr;
        }
        return symbols;
    }
    printErrorStatus(Vstl::eInvalidInput);
    return nullptr;
}

// On success the record is open for write, empty and ready for new entities, and the caller must
// close it. On a failed status there is no record to use.
Vstl::ErrorStatus defineBlock(const char* name, PxDbBlockTableRecord*& record, PxDbObjectId& id,
                              PxDbDatabase* database) {
    record = nullptr;
    PxDbBlockTable* table = nullptr;
    Vstl::ErrorStatus status = database->getBlockTable(table, PxDb::kForWrite);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return status;
    }
    if (!table->has(name)) {
        status = addBlockRecord(table, name, record, id);
    } else {
        status = table->getAt(name, id);
        if (status == Vstl::eOk)
            status = pxdbOpenObject(record, id, PxDb::kForWrite);
        // A block that already exists is emptied and not replaced, so its id stays the same and
        // references to it remain valid. The branch for a new block prints its own errors, which
        // is why only this one calls printErrorStatus.
        if (status == Vstl::eOk)
            eraseContents(record);
        else
            printErrorStatus(status);
    }
    table->close();
    return status;
}

Vstl::ErrorStatus defineAnonymousBlock(PxDbBlockTableRecord*& record, PxDbObjectId& id,
                                       PxDbDatabase* database) {
    record = nullptr;
    PxDbBlockTable* table = nullptr;
    Vstl::ErrorStatus status = database->getBlockTable(table, PxDb::kForWrite);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return status;
    }
    // No lookup by name comes first, so unlike defineBlock this asks the table for a new record on
    // every call and never empties an existing one.
    status = addBlockRecord(table, "*U", record, id);
    table->close();
    return status;
}

// On success the entity is still open and the caller must close it. On failure the database has
// not taken it over, so the caller still has to delete it.
Vstl::ErrorStatus addToCurrentSpace(PxDbEntity* entity, PxDbDatabase* database) {
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, database->currentSpaceId(), PxDb::kForWrite) != Vstl::eOk)
        return Vstl::eInvalidInput;
    Vstl::ErrorStatus status = space->appendPxDbEntity(entity);
    if (status != Vstl::eOk)
        pxutPrintf("\nERROR: could not add entity to current space (%s)",
                   vstlErrorStatusText(status));
    space->close();
    return status;
}

// Takes the entity over in either case: it is closed once the database owns it and deleted when
// the append failed. The pointer must not be used after the call.
Vstl::ErrorStatus addToCurrentSpaceAndClose(PxDbEntity* entity) {
    Vstl::ErrorStatus status = addToCurrentSpace(entity, workingDatabase());
    if (status == Vstl::eOk)
        entity->close();
    else
        delete entity;
    return status;
}

bool isOnLockedLayer(const PxDbEntity* entity) {
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(object, entity->layerId(), PxDb::kForRead);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        // A layer that cannot be opened counts as not locked, so false does not prove that the
        // entity can be changed.
        return false;
    }
    auto* layer = PxDbLayerTableRecord::cast(object);
    bool locked = layer != nullptr && layer->isLocked();
    if (locked)
        pxutPrintf("\nSelected entity is on a locked layer.");
    object->close();
    return locked;
}

Vstl::ErrorStatus setLastPoint(const PxGePoint3d& point) {
    PxResBuf value{};
    value.restype = PxRb::kPoint3d;
    value.resval.point[0] = point.x;
    value.resval.point[1] = point.y;
    value.resval.point[2] = point.z;
    return setVariable("LASTPOINT", value);
}

Vstl::ErrorStatus setPointDisplayMode() {
    PxResBuf value{};
    value.restype = PxRb::kInt16;
    value.resval.int16 = 99;
    return setVariable("pdmode", value);
}

Vstl::ErrorStatus getViewDirection(PxGeVector3d& direction) {
    PxResBuf value{};
    // The type is checked before the values are read, because resval holds different kinds of data
    // and its point member is meaningful only for a kPoint3d result. On failure direction is left
    // unchanged.
    if (pxedGetVar("viewdir", &value) != PxEd::kNormal || value.restype != PxRb::kPoint3d)
        return Vstl::eInvalidInput;
    direction = PxGeVector3d(value.resval.point[0], value.resval.point[1], value.resval.point[2]);
    return Vstl::eOk;
}

} // namespace KedvoTools
