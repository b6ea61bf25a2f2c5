/*
 * Copies a database's own fields to and from a filer and supplies the steps a reader needs around
 * that. Fields are filed by position with no names, so write and read, like writeHistory and
 * readHistory, must visit the same fields in the same order. A reader calls read first, then adopt
 * for the objects, and hasSoundStandardIds once those are resident. After a failure clear puts
 * back the empty state that isEmpty tests for.
 */
#include "io/VstlDbFilePart.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDictionary.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbUndoController.h"
#include "db/VstlDbFields.h"
#include "db/VstlDbObjectState.h"

namespace {

bool isKnownVersion(std::int32_t version) {
    return version >= PxDb::kDwgVer13 && version <= PxDb::kDwgCurrent;
}

// A code outside kDwgVer13 to kDwgCurrent becomes kDwgUnknown instead of failing the read. The
// test is made on the integer, before the cast to the enum.
PxDb::DwgVersion readVersion(PxDbDwgFiler& filer) {
    std::int32_t value = 0;
    filer.readInt32(&value);
    return isKnownVersion(value) ? static_cast<PxDb::DwgVersion>(value) : PxDb::kDwgUnknown;
}

} // namespace

void VstlDbFilePart::writeHistory(PxDbDwgFiler& filer, const PxDbDatabase::FileHistory& history) {
    filer.writeInt32(history.numberOfSaves);
    filer.writeInt32(history.maintenanceReleaseVersion);
    filer.writeInt32(static_cast<std::int32_t>(history.lastSavedAsVersion));
    filer.writeInt32(history.lastSavedAsMaintenanceVersion);
    filer.writeString(history.originalFileName);
    filer.writeInt32(static_cast<std::int32_t>(history.originalFileVersion));
    filer.writeInt32(history.originalFileMaintenanceVersion);
    filer.writeInt32(static_cast<std::int32_t>(history.originalSavedByVersion));
    filer.writeInt32(history.originalSavedByMaintenanceVersion);
    filer.writeBool(history.savedByCorvanta);
}

void VstlDbFilePart::readHistory(PxDbDwgFiler& filer, PxDbDatabase::FileHistory& history) {
    filer.readInt32(&history.numberOfSaves);
    filer.readInt32(&history.maintenanceReleaseVersion);
    history.lastSavedAsVersion = readVersion(filer);
    filer.readInt32(&history.lastSavedAsMaintenanceVersion);
    filer.readString(history.originalFileName);
    history.originalFileVersion = readVersion(filer);
    filer.readInt32(&history.originalFileMaintenanceVersion);
    history.originalSavedByVersion = readVersion(filer);
    filer.readInt32(&history.originalSavedByMaintenanceVersion);
    filer.readBool(&history.savedByCorvanta);
}

// The history is passed in, not taken from db.file_, so a caller can file values that differ from
// those the database holds. read puts them into db.file_.
void VstlDbFilePart::write(const PxDbDatabase& db, PxDbDwgFiler& filer,
                           const PxDbDatabase::FileHistory& history) {
    writeHistory(filer, history);
    for (const CString* text : {&db.projectName_, &db.hyperlinkBase_, &db.styleSheet_,
                                &db.fingerprintGuid_, &db.versionGuid_, &db.menu_})
        filer.writeString(*text);
    filer.writeBool(db.retainThumbnail_);
    filer.writeUInt64(db.handseed_.value());
    for (const PxDbObjectId& id : db.tables_)
        filer.writeHardOwnershipId(id);
    for (const PxDbObjectId* id : {&db.namedObjects_, &db.modelSpace_, &db.paperSpace_,
                                   &db.layerZero_, &db.byLayer_, &db.byBlock_, &db.continuous_})
        filer.writeHardPointerId(*id);
    // The header variables are filed through a pointer, which the macro below finds under the name
    // out.
    PxDbDwgFiler* out = &filer;
// Just GET is used: the list expands to one vstlFileOut call per variable, in list order.
// Reordering the list therefore changes the filed layout.
#define VSTL_WRITE_HEADER_VARIABLE(TYPE, GET, SET, NAME, DEFAULT, CHECK)                           \
    vstlFileOut(out, db.GET##_);
    PXDB_HEADER_VARIABLES(VSTL_WRITE_HEADER_VARIABLE)
#undef VSTL_WRITE_HEADER_VARIABLE
}

// Returns no status, so a caller has to ask the filer whether the fields arrived. A read that
// stops early leaves the database partly filled until clear is called.
void VstlDbFilePart::read(PxDbDatabase& db, PxDbDwgFiler& filer) {
    readHistory(filer, db.file_);
    for (CString* text : {&db.projectName_, &db.hyperlinkBase_, &db.styleSheet_,
                          &db.fingerprintGuid_, &db.versionGuid_, &db.menu_})
        filer.readString(*text);
    filer.readBool(&db.retainThumbnail_);
    // Starts from 1, the same seed that clear sets.
    std::uint64_t seed = 1;
    filer.readUInt64(&seed);
    db.handseed_ = PxDbHandle(seed);
    for (PxDbObjectId& id : db.tables_)
        filer.readHardOwnershipId(&id);
    for (PxDbObjectId* id : {&db.namedObjects_, &db.modelSpace_, &db.paperSpace_, &db.layerZero_,
                             &db.byLayer_, &db.byBlock_, &db.continuous_})
        filer.readHardPointerId(id);
    db.readHeaderVariables(&filer);
}

// Needs read to have run first, because the linetype given to a layer comes from continuous_,
// which is null in a cleared database. The object must arrive open and is closed as the last step.
void VstlDbFilePart::adopt(PxDbDatabase& database, PxDbObject* object, PxDbStub* stub,
                           bool erased) {
    // A layer the file names no linetype for draws with solid lines, as one made here does.
    if (auto* layer = PxDbLayerTableRecord::cast(object);
        layer && layer->linetypeObjectId().isNull())
        layer->setLinetypeObjectId(database.continuous_);
    VstlDbObjectState::attach(object, stub);
    ++database.liveObjects_;
    stub->erased = erased;
    object->close();
}

// Meaningful only after the objects are adopted: an id whose object is not resident fails, as a
// null object does. isKindOf also accepts classes derived from the wanted one.
bool VstlDbFilePart::hasSoundStandardIds(const PxDbDatabase& db) {
    const auto isA = [](PxDbObjectId id, const PxRxClass* kind) {
        const PxDbObject* object = PxDbDatabase::residentObject(id);
        return object != nullptr && object->isKindOf(kind);
    };
    for (const PxDbObjectId& id : db.tables_) {
        if (!isA(id, PxDbSymbolTable::desc()))
            return false;
    }
    return isA(db.namedObjects_, PxDbDictionary::desc()) &&
           isA(db.modelSpace_, PxDbBlockTableRecord::desc()) &&
           isA(db.paperSpace_, PxDbBlockTableRecord::desc()) &&
           isA(db.layerZero_, PxDbLayerTableRecord::desc()) &&
           isA(db.byLayer_, PxDbLinetypeTableRecord::desc()) &&
           isA(db.byBlock_, PxDbLinetypeTableRecord::desc()) &&
           isA(db.continuous_, PxDbLinetypeTableRecord::desc());
}

bool VstlDbFilePart::isEmpty(const PxDbDatabase& database) {
    // Both tests are needed, since a handle that was read can have reserved a stub without an
    // object ever arriving for it.
    return database.approxNumObjects() == 0 && database.stubs_.empty();
}

bool VstlDbFilePart::undoEnabled(const PxDbDatabase& database) {
    return database.undo_->isEnabled();
}

void VstlDbFilePart::setUndoEnabled(PxDbDatabase& database, bool enabled) {
    database.undo_->setEnabled(enabled);
}

void VstlDbFilePart::clear(PxDbDatabase& db) {
    db.undo_->clear();
    db.deleteObjects();
    db.stubs_.clear();
    db.handles_.clear();
    db.handseed_ = PxDbHandle(1);
    db.liveObjects_ = 0;
    // With objects and stubs gone, the ids kept in the database would name things that no longer
    // exist, so each is set to null.
    for (PxDbObjectId& id : db.tables_)
        id = PxDbObjectId::kNull;
    for (PxDbObjectId* id : {&db.namedObjects_, &db.modelSpace_, &db.paperSpace_, &db.layerZero_,
                             &db.byLayer_, &db.byBlock_, &db.continuous_})
        *id = PxDbObjectId::kNull;
    db.file_ = PxDbDatabase::FileHistory();
    for (CString* text : {&db.projectName_, &db.hyperlinkBase_, &db.styleSheet_,
                          &db.fingerprintGuid_, &db.versionGuid_})
        text->Empty();
    // The menu is left out of the loop above because its default is a name, not an empty text.
    db.menu_ = "vestrel";
    db.retainThumbnail_ = false;
// Assigns DEFAULT straight to the field, without going through SET or CHECK.
#define VSTL_RESET_HEADER_VARIABLE(TYPE, GET, SET, NAME, DEFAULT, CHECK) db.GET##_ = DEFAULT;
    PXDB_HEADER_VARIABLES(VSTL_RESET_HEADER_VARIABLE)
#undef VSTL_RESET_HEADER_VARIABLE
}
