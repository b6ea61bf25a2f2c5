// Routines shared by the module's pages, monitors and tests: error reports, the current
// coordinate system, dictionaries, symbol tables and blocks, the current space and system
// variables.
#pragma once

#include "CString.h"
#include "PxArray.h"
#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxGeMatrix3d.h"
#include "PxGePlane.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxStatus.h"

class PxApDocument;
class PxDbBlockTableRecord;
class PxDbDatabase;
class PxDbDictionary;
class PxDbEntity;
class PxDbObject;
class PxDbSymbolTable;
class PxRxClass;
class SdStrObjIdList;

namespace KedvoTools {

void printErrorStatus(Vstl::ErrorStatus status);
void alertErrorStatus(Vstl::ErrorStatus status);

// Asks for an entity ("\nSelect an entity: " without a prompt of the caller's) and returns it
// open for read, or null.
PxDbEntity* selectEntity(const char* prompt);
// The same question; the id of the picked entity, not opened.
bool selectEntityId(PxDbObjectId& id);

// Transforms an entity open for write by the UCS matrix of the database.
void transformToUcs(PxDbEntity* entity, PxDbDatabase* database);
void ucsXAxis(PxGeVector3d& axis, PxDbDatabase* database);
void ucsYAxis(PxGeVector3d& axis, PxDbDatabase* database);
void ucsZAxis(PxGeVector3d& axis, PxDbDatabase* database);
void ucsPlane(PxGePlane& plane, PxDbDatabase* database);
void ucsAlignMatrix(PxGeMatrix3d& matrix, const PxGeVector3d& offset, PxDbDatabase* database);
// The arbitrary axis algorithm: the coordinate system whose Z axis is the normal.
void normalToMatrix(const PxGeVector3d& normal, PxGeMatrix3d& matrix);
void wcsToUcsPoint(PxGePoint3d& ucsPoint, const PxGePoint3d& wcsPoint);
void ucsToWcsPoint(PxGePoint3d& wcsPoint, const PxGePoint3d& ucsPoint);
void ucsToWcsVector(PxGeVector3d& wcsVector, const PxGeVector3d& ucsVector);
void ucsToWcsPoints(PxGePoint3dArray& points);

// Deep-clones the entities of the source database into the owner and transforms the primary
// clones by the matrix, reporting each clone on the command line.
Vstl::ErrorStatus cloneAndTransformSet(PxDbDatabase* database, PxDbObjectIdArray& ids,
                                       PxDbObjectId ownerId, const PxGeMatrix3d& matrix);
Vstl::ErrorStatus cloneAndTransform(PxDbDatabase* database, PxDbObjectId id,
                                    PxDbObjectId ownerId, const PxGeMatrix3d& matrix);

void collectDocuments(PxArray<PxApDocument*>& documents);
// 0 when the referenced entity lies in the same block as the entity (or there is none), 35
// for another database, 131 for another block.
Vstl::ErrorStatus checkSameBlock(const PxDbEntity* entity, PxDbObjectId referencedId);

PxDbObjectId getNamedDictionaryId(const char* name, PxDbDatabase* database);
PxDbDictionary* openNamedDictionary(const char* name, PxDbDatabase* database);
PxDbDictionary* openOrCreateNamedDictionary(const char* name, PxDbDatabase* database);
PxDbDictionary* openOrCreateSubDictionary(const char* name, PxDbDictionary* parent);
bool dictionaryEntryName(PxDbObjectId id, CString& name);
PxDbDictionary* openExtensionDictionary(PxDbObject* object);

Vstl::ErrorStatus symbolName(PxDbObjectId id, CString& name);
Vstl::ErrorStatus mlineStyleName(PxDbObjectId id, CString& name);
PxDbSymbolTable* openSymbolTable(PxRxClass* recordClass, PxDb::OpenMode mode,
                                 PxDbDatabase* database);
Vstl::ErrorStatus defineBlock(const char* name, PxDbBlockTableRecord*& record, PxDbObjectId& id,
                              PxDbDatabase* database);
Vstl::ErrorStatus defineAnonymousBlock(PxDbBlockTableRecord*& record, PxDbObjectId& id,
                                       PxDbDatabase* database);
Vstl::ErrorStatus addToCurrentSpace(PxDbEntity* entity, PxDbDatabase* database);
Vstl::ErrorStatus addToCurrentSpaceAndClose(PxDbEntity* entity);
bool isOnLockedLayer(const PxDbEntity* entity);

Vstl::ErrorStatus setLastPoint(const PxGePoint3d& point);
Vstl::ErrorStatus setPointDisplayMode();
Vstl::ErrorStatus getViewDirection(PxGeVector3d& direction);

// The entries of a dictionary (of classFilter or derived from it, when given), by name.
Vstl::ErrorStatus collectDictionaryEntries(PxDbObjectId dictionaryId, SdStrObjIdList& list,
                                           PxRxClass* classFilter);
// The block table records of the database, by name.
Vstl::ErrorStatus collectBlockNames(SdStrObjIdList& list, PxDbDatabase* database);

} // namespace KedvoTools
