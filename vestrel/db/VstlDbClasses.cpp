/*
 * Keeps a fixed table of class hooks and walks it to bring the database layer's classes into the
 * runtime class system and to take them out again. Registration runs the table from front to back,
 * then calls the curve, entity, mesh, frame and surface registrars; unregistration mirrors that
 * whole sequence. The order of the rows is the only dependency information here, and nothing sorts
 * or checks it at run time. No record is kept of what has been registered, so callers must pair
 * the two functions themselves.
 */
#include "db/VstlDbClasses.h"

#include "PxDbAbstractViewTableRecord.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbDeepCloneFiler.h"
#include "PxDbDictionary.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbEntity.h"
#include "PxDbFilter.h"
#include "PxDbGroup.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbIdMapping.h"
#include "PxDbIndex.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLayout.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbLongTransaction.h"
#include "PxDbMlineStyle.h"
#include "PxDbObjectReactor.h"
#include "PxDbPlaceHolder.h"
#include "PxDbProxyObject.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxDbXrecord.h"
#include "PxTransactionManager.h"
#include "db/entities/curves/VstlCurveClasses.h"
#include "db/entities/frames/VstlFrameClasses.h"
#include "db/entities/meshes/VstlMeshClasses.h"
#include "db/entities/other/VstlEntityClasses.h"
#include "db/entities/surfaces/VstlSurfaceClasses.h"

#include <iterator>

namespace {

// One row of the table. Plain function pointers are enough because the hooks are static members,
// so no object is needed to register a class. Holding both hooks in one row makes the two walks
// cover the same set of classes.
struct DatabaseClass {
    void (*rxInit)();
    void (*rxUninit)();
};

// VSTL_DB_CLASS(PxDbEntity) becomes { PxDbEntity::rxInit, PxDbEntity::rxUninit }. A new class
// therefore takes one row, placed below the row of its parent.
#define VSTL_DB_CLASS(CLASS)                                                                       \
    { CLASS::rxInit, CLASS::rxUninit }

// Every database class, parents before their children.
const DatabaseClass kDatabaseClasses[] = {
    VSTL_DB_CLASS(PxDbDwgFiler),
    VSTL_DB_CLASS(PxDbDxfFiler),
    VSTL_DB_CLASS(PxDbDeepCloneFiler),
    VSTL_DB_CLASS(PxDbIdMapping),
    VSTL_DB_CLASS(PxDbIdMappingIter),
    VSTL_DB_CLASS(PxDbObjectReactor),
    VSTL_DB_CLASS(PxDbEntityReactor),
    VSTL_DB_CLASS(PxDbDatabaseReactor),
    VSTL_DB_CLASS(PxDbDatabase),
    VSTL_DB_CLASS(PxDbHostApplicationServices),
    VSTL_DB_CLASS(PxDbObject),
    VSTL_DB_CLASS(PxDbEntity),
    VSTL_DB_CLASS(PxDbProxyEntity),
    VSTL_DB_CLASS(PxDbProxyObject),
    VSTL_DB_CLASS(PxDbSymbolTable),
    VSTL_DB_CLASS(PxDbBlockTable),
    VSTL_DB_CLASS(PxDbLayerTable),
    VSTL_DB_CLASS(PxDbTextStyleTable),
    VSTL_DB_CLASS(PxDbLinetypeTable),
    VSTL_DB_CLASS(PxDbViewTable),
    VSTL_DB_CLASS(PxDbUCSTable),
    VSTL_DB_CLASS(PxDbViewportTable),
    VSTL_DB_CLASS(PxDbRegAppTable),
    VSTL_DB_CLASS(PxDbDimStyleTable),
    VSTL_DB_CLASS(PxDbSymbolTableIterator),
    VSTL_DB_CLASS(PxDbLayerTableIterator),
    VSTL_DB_CLASS(PxDbSymbolTableRecord),
    VSTL_DB_CLASS(PxDbBlockTableRecord),
    VSTL_DB_CLASS(PxDbBlockTableRecordIterator),
    VSTL_DB_CLASS(PxDbLayerTableRecord),
    VSTL_DB_CLASS(PxDbTextStyleTableRecord),
    VSTL_DB_CLASS(PxDbLinetypeTableRecord),
    VSTL_DB_CLASS(PxDbAbstractViewTableRecord),
    VSTL_DB_CLASS(PxDbViewTableRecord),
    VSTL_DB_CLASS(PxDbViewportTableRecord),
    VSTL_DB_CLASS(PxDbUCSTableRecord),
    VSTL_DB_CLASS(PxDbRegAppTableRecord),
    VSTL_DB_CLASS(PxDbDimStyleTableRecord),
    VSTL_DB_CLASS(PxDbDictionary),
    VSTL_DB_CLASS(PxDbDictionaryWithDefault),
    VSTL_DB_CLASS(PxDbDictionaryIterator),
    VSTL_DB_CLASS(PxDbXrecord),
    VSTL_DB_CLASS(PxDbGroup),
    VSTL_DB_CLASS(PxDbMlineStyle),
    VSTL_DB_CLASS(PxDbPlaceHolder),
    VSTL_DB_CLASS(PxDbPlotSettings),
    VSTL_DB_CLASS(PxDbLayout),
    VSTL_DB_CLASS(PxDbFilter),
    VSTL_DB_CLASS(PxDbLayerFilter),
    VSTL_DB_CLASS(PxDbSpatialFilter),
    VSTL_DB_CLASS(PxDbIndex),
    VSTL_DB_CLASS(PxDbLongTransaction),
    VSTL_DB_CLASS(PxTransactionReactor),
    VSTL_DB_CLASS(PxTransaction),
    VSTL_DB_CLASS(PxTransactionManager),
};

#undef VSTL_DB_CLASS

} // namespace

// Has no guard against a repeated call; a second call runs every hook again.
void vstlRegisterDatabaseClasses() {
    for (const DatabaseClass& databaseClass : kDatabaseClasses)
        databaseClass.rxInit();
    // These families follow the table so that PxDbObject and PxDbEntity are already registered
    // when their registrars run.
    vstlRegisterCurveClasses();
    vstlRegisterEntityClasses();
    vstlRegisterMeshClasses();
    vstlRegisterFrameClasses();
    vstlRegisterSurfaceClasses();
}

void vstlUnregisterDatabaseClasses() {
    // The exact reverse of the five calls made at registration, finished before the table's base
    // classes go.
    vstlUnregisterSurfaceClasses();
    vstlUnregisterFrameClasses();
    vstlUnregisterMeshClasses();
    vstlUnregisterEntityClasses();
    vstlUnregisterCurveClasses();
    // Walking backwards starts at PxTransactionManager and ends at PxDbDwgFiler, so PxDbEntity is
    // taken out before PxDbObject.
    for (auto databaseClass = std::rbegin(kDatabaseClasses);
         databaseClass != std::rend(kDatabaseClasses); ++databaseClass)
        databaseClass->rxUninit();
}
