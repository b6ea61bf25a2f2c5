#include "PxDbDatabase.h"

#include "db/VstlDbFields.h"
#include "db/VstlXrefLinks.h"
#include "db/VstlXrefSymbols.h"

#include "PxDbDatabaseReactor.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbUndoController.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxRxEventReactor.h"
#include "PxTransactionManager.h"
#include "db/VstlDbActiveDatabases.h"
#include "db/VstlDbDefaultDrawing.h"
#include "db/VstlDbObjectState.h"
#include "db/VstlReferenceIndex.h"

#include <cmath>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDatabase, PxRxObject)

namespace {

// Sends an event-reactor notification through the event source and the editor.
template <typename Notification> void notifyEventReactors(Notification notification) {
    // The event source and the editor may each be absent; whichever exists is notified, the event
    // source first.
    if (PxRxEvent* event = pxrxEvent())
        event->notify(notification);
    if (PxEditor* editor = pxedEditor())
        editor->notify(notification);
}

Vstl::ErrorStatus copyText(const CString& text, char*& copy) {
    // The text goes out as a new string, unlike in getFilename, which hands out the member's own
    // buffer.
    return pxutNewString(text.GetString(), copy);
}

} // namespace

PxDbDatabase::PxDbDatabase(bool buildDefaultDrawing, bool noDocument)
    : undo_(std::make_unique<PxDbUndoController>(this)), noDocument_(noDocument) {
    // undo_ already exists here, which matters because addPxDbObject asks it at every append. The
    // database is listed and announced only after the default drawing is built, so reactors of
    // databaseConstructed meet a finished one.
    if (buildDefaultDrawing)
        VstlDbDefaultDrawing::build(*this);
    vstlActiveDatabases().append(this);
    notifyEventReactors([this](PxRxEventReactor& r) { r.databaseConstructed(this); });
}

PxDbDatabase::~PxDbDatabase() {
    // The drawings its external references showed go with it unless another drawing shows
    // them too.
    vstlForgetXrefLinksOf(this);
    vstlForgetXrefSymbolState(this);
    notifyEventReactors([this](PxRxEventReactor& r) { r.databaseToBeDestroyed(this); });
    reactors_.notify([this](PxDbDatabaseReactor& r) { r.goodbye(this); });
    vstlActiveDatabases().remove(this);
    if (pxdbHostApplicationServices()->workingDatabase() == this)
        pxdbHostApplicationServices()->setWorkingDatabase(nullptr);
    undo_->clear();
    vstlReferenceIndexForget(this);
    deleteObjects();
}

void PxDbDatabase::deleteObjects() {
    // Every object says goodbye while all of them still exist, then all are deleted.
    for (PxDbStub& stub : stubs_) {
        if (stub.object != nullptr)
            VstlDbObjectState::sendGoodbye(stub.object);
    }
    for (PxDbStub& stub : stubs_) {
        PxDbObject* object = stub.object;
        // Emptied before the delete, so that a lookup made while other objects are being destroyed
        // finds null here and not a deleted object.
        stub.object = nullptr;
        delete object;
    }
}

PxDbStub* PxDbDatabase::newStub(PxDbHandle handle) {
    // Numbers wrap around after 2^32 stubs, as a 32-bit id would.
    static std::uint32_t stubsMade = 0;
    PxDbStub& stub = stubs_.emplace_back();
    stub.number = static_cast<std::int32_t>(++stubsMade);
    stub.database = this;
    stub.handle = handle;
    handles_.insert(handle, &stub);
    if (handle >= handseed_)
        handseed_ = PxDbHandle(handle.value() + 1);
    return &stub;
}

Vstl::ErrorStatus PxDbDatabase::addPxDbObject(PxDbObjectId& id, PxDbObject* object) {
    id = PxDbObjectId::kNull;
    if (object == nullptr)
        return Vstl::eNullObjectPointer;
    if (object->isPersistent())
        return Vstl::eAlreadyInDb;
    PxDbStub* stub = newStub(handseed_);
    VstlDbObjectState::attach(object, stub);
    ++liveObjects_;
    if (undo_->isRecording())
        undo_->recordAppend(stub);
    id = PxDbObjectId(stub);
    vstlReferenceIndexTouch(stub);
    reactors_.notify([&](PxDbDatabaseReactor& r) { r.objectAppended(this, object); });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::addPxDbObject(PxDbObject* object) {
    PxDbObjectId id;
    return addPxDbObject(id, object);
}

Vstl::ErrorStatus PxDbDatabase::getPxDbObjectId(PxDbObjectId& id, bool createIfNotFound,
                                                const PxDbHandle& handle, std::uint32_t) {
    id = PxDbObjectId::kNull;
    if (handle.isNull())
        return Vstl::eNullHandle;
    if (PxDbStub* found = handles_.find(handle)) {
        id = PxDbObjectId(found);
        return Vstl::eOk;
    }
    if (!createIfNotFound)
        return Vstl::eUnknownHandle;
    id = PxDbObjectId(newStub(handle));
    return Vstl::eOk;
}

PxDbObject* PxDbDatabase::residentObject(PxDbObjectId id) {
    // Hands the object out without opening it and without testing the erased flag here, so callers
    // that care ask isErased themselves.
    return id.isResident() ? id.stub()->object : nullptr;
}

void PxDbDatabase::getObjectIds(PxArray<PxDbObjectId>& ids) const {
    // The ids are added to what the array already holds, in the order the stubs were made. Erased
    // objects are not filtered out here; collectReferences does that for itself.
    for (const PxDbStub& stub : stubs_) {
        if (stub.isResident())
            ids.append(PxDbObjectId(const_cast<PxDbStub*>(&stub)));
    }
}

PxDbStub* PxDbDatabase::stubOf(const PxDbHandle& handle) const {
    return handles_.find(handle);
}

// ---- tables and dictionaries ------------------------------------------------------------

template <typename T>
Vstl::ErrorStatus PxDbDatabase::openTable(Table which, T*& table, PxDb::OpenMode mode) const {
    // The table's id comes from tables_, and its class is checked against T only by the open.
    return pxdbOpenObject(table, tables_[which], mode);
}

// Defines two getters for each table, one with its own name and a getSymbolTable overload chosen
// by the type of the pointer passed in. Both give the same table.
#define PXDB_DEFINE_TABLE_GETTERS(TABLE, GETTER, INDEX)                                            \
    Vstl::ErrorStatus PxDbDatabase::GETTER(TABLE*& table, PxDb::OpenMode mode) const {             \
        return openTable(INDEX, table, mode);                                                      \
    }                                                                                              \
    Vstl::ErrorStatus PxDbDatabase::getSymbolTable(TABLE*& table, PxDb::OpenMode mode) const {     \
        return openTable(INDEX, table, mode);                                                      \
    }
PXDB_DEFINE_TABLE_GETTERS(PxDbBlockTable, getBlockTable, kBlockTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbLayerTable, getLayerTable, kLayerTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbTextStyleTable, getTextStyleTable, kTextStyleTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbLinetypeTable, getLinetypeTable, kLinetypeTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbViewTable, getViewTable, kViewTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbUCSTable, getUCSTable, kUCSTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbViewportTable, getViewportTable, kViewportTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbRegAppTable, getRegAppTable, kRegAppTable)
PXDB_DEFINE_TABLE_GETTERS(PxDbDimStyleTable, getDimStyleTable, kDimStyleTable)
#undef PXDB_DEFINE_TABLE_GETTERS

PxDbObjectId PxDbDatabase::currentSpaceId() const {
    return tilemode_ ? modelSpace_ : paperSpace_;
}

PxDbObjectId PxDbDatabase::entryOfNamedDictionary(const char* key) const {
    // A missing dictionary and a missing key both end in a null id, so the dictionary getters
    // below never report an error of their own.
    const auto* dictionary = PxDbDictionary::cast(residentObject(namedObjects_));
    PxDbObjectId id;
    if (dictionary == nullptr || dictionary->getAt(key, id) != Vstl::eOk)
        return PxDbObjectId::kNull;
    return id;
}

PxDbObjectId PxDbDatabase::groupDictionaryId() const {
    return entryOfNamedDictionary(VstlDbDefaultDrawing::kGroupDictionary);
}
PxDbObjectId PxDbDatabase::mLStyleDictionaryId() const {
    return entryOfNamedDictionary(VstlDbDefaultDrawing::kMlineStyleDictionary);
}
PxDbObjectId PxDbDatabase::layoutDictionaryId() const {
    return entryOfNamedDictionary(VstlDbDefaultDrawing::kLayoutDictionary);
}
PxDbObjectId PxDbDatabase::plotSettingsDictionaryId() const {
    return entryOfNamedDictionary(VstlDbDefaultDrawing::kPlotSettingsDictionary);
}
PxDbObjectId PxDbDatabase::plotStyleNameDictionaryId() const {
    return entryOfNamedDictionary(VstlDbDefaultDrawing::kPlotStyleNameDictionary);
}

// The reactor stays the caller's: it has to be removed before it is destroyed, as the clone
// session does in its destructor.
void PxDbDatabase::addReactor(PxDbDatabaseReactor* reactor) {
    reactors_.add(reactor);
}

void PxDbDatabase::removeReactor(PxDbDatabaseReactor* reactor) {
    reactors_.remove(reactor);
}

// ---- database properties ----------------------------------------------------------------

PxDb::MaintenanceReleaseVersion PxDbDatabase::lastSavedAsMaintenanceVersion() const {
    return static_cast<PxDb::MaintenanceReleaseVersion>(file_.lastSavedAsMaintenanceVersion);
}
PxDb::MaintenanceReleaseVersion PxDbDatabase::originalFileMaintenanceVersion() const {
    return static_cast<PxDb::MaintenanceReleaseVersion>(file_.originalFileMaintenanceVersion);
}
PxDb::MaintenanceReleaseVersion PxDbDatabase::originalFileSavedByMaintenanceVersion() const {
    return static_cast<PxDb::MaintenanceReleaseVersion>(file_.originalSavedByMaintenanceVersion);
}

Vstl::ErrorStatus PxDbDatabase::getProjectName(char*& name) const {
    return copyText(projectName_, name);
}
// The text properties are stored directly and not through setHeaderVariable, so no header variable
// notification is sent for them.
Vstl::ErrorStatus PxDbDatabase::setProjectName(const char* name) {
    projectName_ = name;
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getHyperlinkBase(char*& base) const {
    return copyText(hyperlinkBase_, base);
}
Vstl::ErrorStatus PxDbDatabase::setHyperlinkBase(const char* base) {
    hyperlinkBase_ = base;
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getStyleSheet(char*& styleSheet) const {
    return copyText(styleSheet_, styleSheet);
}
Vstl::ErrorStatus PxDbDatabase::setStyleSheet(const char* styleSheet) {
    styleSheet_ = styleSheet;
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getFilename(const char*& fileName) const {
    fileName = nullptr;
    if (file_.fileName.IsEmpty())
        return Vstl::eNotApplicable;
    // Points into the database's own string, so it must not be kept across a change of the file
    // name.
    fileName = file_.fileName.GetString();
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getFingerprintGuid(char*& guid) const {
    return copyText(fingerprintGuid_, guid);
}
Vstl::ErrorStatus PxDbDatabase::setFingerprintGuid(const char* guid) {
    fingerprintGuid_ = guid;
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getVersionGuid(char*& guid) const {
    return copyText(versionGuid_, guid);
}
Vstl::ErrorStatus PxDbDatabase::setVersionGuid(const char* guid) {
    versionGuid_ = guid;
    return Vstl::eOk;
}
Vstl::ErrorStatus PxDbDatabase::getMenu(char*& menuName) const {
    return copyText(menu_, menuName);
}
Vstl::ErrorStatus PxDbDatabase::setMenu(const char* menuName) {
    menu_ = menuName;
    return Vstl::eOk;
}

// ---- header variables -------------------------------------------------------------------

template <typename T>
Vstl::ErrorStatus PxDbDatabase::setHeaderVariable(const char* name, T& variable, const T& value,
                                                  bool valid) {
    // Both notifications are sent even for a refused value; the last argument of
    // headerSysVarChanged tells whether the variable changed. valid is worked out by the caller,
    // so the check is over before the first reactor runs.
    reactors_.notify([&](PxDbDatabaseReactor& r) { r.headerSysVarWillChange(this, name); });
    if (valid)
        variable = value;
    reactors_.notify([&](PxDbDatabaseReactor& r) { r.headerSysVarChanged(this, name, valid); });
    return valid ? Vstl::eOk : Vstl::eInvalidInput;
}

// Makes one setter for each entry of the variable list. The member is the getter's name with an
// underscore, and CHECK is an expression that can use v, the new value.
#define PXDB_DEFINE_HEADER_SETTER(TYPE, GET, SET, NAME, DEFAULT, CHECK)                            \
    Vstl::ErrorStatus PxDbDatabase::SET(const TYPE& v) {                                           \
        return setHeaderVariable(NAME, GET##_, v, CHECK);                                          \
    }
PXDB_HEADER_VARIABLES(PXDB_DEFINE_HEADER_SETTER)
#undef PXDB_DEFINE_HEADER_SETTER

namespace {

template <typename T, typename Check>
void readHeaderValue(PxDbDwgFiler* filer, const char* name, T& variable, Check check) {
    vstlFileInField(filer, name, variable, check);
}
// The records an id names are read after the header.
template <typename Check>
void readHeaderValue(PxDbDwgFiler* filer, const char*, PxDbObjectId& variable, Check) {
    vstlFileIn(filer, variable);
}

} // namespace

void PxDbDatabase::readHeaderVariables(PxDbDwgFiler* filer) {
#define VSTL_READ_HEADER_VARIABLE(TYPE, GET, SET, NAME, DEFAULT, CHECK)                            \
    readHeaderValue(filer, NAME, GET##_,                                                           \
                    [&]([[maybe_unused]] const auto& v) { return static_cast<bool>(CHECK); });
    PXDB_HEADER_VARIABLES(VSTL_READ_HEADER_VARIABLE)
#undef VSTL_READ_HEADER_VARIABLE
}

Vstl::ErrorStatus PxDbDatabase::setHandseed(const PxDbHandle& handle) {
    return setHeaderVariable("HANDSEED", handseed_, handle, handle > handles_.highest());
}

bool PxDbDatabase::isRecordIn(PxDbObjectId id, PxDbObjectId tableId) const {
    const PxDbObject* record = residentObject(id);
    // The record has to be resident, of this database, not erased and owned by the given table; a
    // null id fails at the first test.
    return record != nullptr && id.database() == this && !id.isErased() &&
           record->ownerId() == tableId;
}

bool PxDbDatabase::isEntryOf(PxDbObjectId id, PxDbObjectId dictionaryId) const {
    // Membership is asked of the dictionary itself and not read from the entry's owner. A missing
    // dictionary gives false.
    const auto* dictionary = PxDbDictionary::cast(residentObject(dictionaryId));
    return dictionary != nullptr && !id.isErased() && dictionary->has(id);
}

bool PxDbDatabase::isUnitVector(const PxGeVector3d& v) {
    // The tolerance takes up rounding: a length of 1.00000000005 passes, 1.000000001 does not.
    return std::fabs(v.length() - 1.0) < 1e-10;
}

bool PxDbDatabase::isValidPointMode(int mode) {
    // A figure 0 to 4 plus optionally a circle (32) and/or a square (64).
    const int figure = mode & 31;
    // The mask refuses any bit outside the figure, circle and square. Thus 35 (32 + 3) and 100 (64
    // + 32 + 4) pass, 5 fails as a figure and 128 fails at the mask.
    return mode >= 0 && (mode & ~(31 | 32 | 64)) == 0 && figure <= 4;
}

namespace {

// The orthographic view whose UCS has these axes; kNonOrthoView when there is none.
PxDb::OrthographicView orthoViewOf(const PxGeVector3d& xAxis, const PxGeVector3d& yAxis) {
    struct Axes {
        PxGeVector3d x, y;
        PxDb::OrthographicView view;
    };
    // The x and y axes are enough, since they fix the third: for the front view (1,0,0) and
    // (0,0,1) give a z axis of (0,-1,0).
    static const Axes kViews[] = {
        {{1, 0, 0}, {0, 1, 0}, PxDb::kTopView},   {{1, 0, 0}, {0, -1, 0}, PxDb::kBottomView},
        {{1, 0, 0}, {0, 0, 1}, PxDb::kFrontView}, {{-1, 0, 0}, {0, 0, 1}, PxDb::kBackView},
        {{0, -1, 0}, {0, 0, 1}, PxDb::kLeftView}, {{0, 1, 0}, {0, 0, 1}, PxDb::kRightView},
    };
    for (const Axes& axes : kViews) {
        // isEqualTo compares within a tolerance, so axes with small rounding errors still find
        // their view.
        if (xAxis.isEqualTo(axes.x) && yAxis.isEqualTo(axes.y))
            return axes.view;
    }
    return PxDb::kNonOrthoView;
}

} // namespace

bool PxDbDatabase::isUcsOrthographic(PxDb::OrthographicView& view) const {
    // view is written in both cases; on false it holds kNonOrthoView.
    view = orthoViewOf(ucsxdir_, ucsydir_);
    return view != PxDb::kNonOrthoView;
}

bool PxDbDatabase::isPucsOrthographic(PxDb::OrthographicView& view) const {
    view = orthoViewOf(pucsxdir_, pucsydir_);
    return view != PxDb::kNonOrthoView;
}

PxTransactionManager* PxDbDatabase::transactionManager() const {
    if (transactionManager_ != nullptr)
        return transactionManager_;
    // Databases without a document of their own share one manager.
    static PxTransactionManager shared;
    return &shared;
}

void PxDbDatabase::setTransactionManager(PxTransactionManager* manager) {
    // Only the pointer is kept, so the manager has to live as long as it is set here. Null brings
    // the shared manager back.
    transactionManager_ = manager;
}

void PxDbDatabase::disableUndoRecording(bool disable) {
    undo_->setEnabled(!disable);
}
