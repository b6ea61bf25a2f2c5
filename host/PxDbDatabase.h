// A drawing database: the objects of one drawing, its symbol tables and dictionaries, its
// header variables and its reactors. Deleting a database deletes every object in it.
#pragma once

#include "CString.h"
#include "PxDb.h"
#include "PxDbCmColor.h"
#include "PxDbDate.h"
#include "PxDbHandle.h"
#include "PxDbHandleTable.h"
#include "PxDbHeaderVariables.h"
#include "PxDbObjectId.h"
#include "PxDbStub.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxRxObject.h"
#include "PxRxReactorList.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

class PxDbBlockTable;
class PxDbDatabaseReactor;
class PxDbDimStyleTable;
class PxDbDwgFiler;
class PxDbIdMapping;
class PxDbLayerTable;
class PxDbLinetypeTable;
class PxDbObject;
class PxDbRegAppTable;
class PxDbSymbolTable;
class PxDbTextStyleTable;
class PxDbUCSTable;
class PxDbUndoController;
class PxDbViewTable;
class PxDbViewportTable;
class PxTransactionManager;

class PxDbDatabase : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbDatabase)

    // With buildDefaultDrawing the database gets the host's default drawing; without it, it
    // is empty (a drawing file is read into it). noDocument marks a database that belongs to
    // no document.
    explicit PxDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~PxDbDatabase() override;
    PxDbDatabase(const PxDbDatabase&) = delete;
    PxDbDatabase& operator=(const PxDbDatabase&) = delete;

    // Objects.
    // Makes a new object (open for write, in no database) resident: it gets an id and a
    // handle and stays open for write for its creator to close.
    Vstl::ErrorStatus addPxDbObject(PxDbObjectId& id, PxDbObject* object);
    Vstl::ErrorStatus addPxDbObject(PxDbObject* object);
    // The id for a handle: eUnknownHandle when no object has it (unless createIfNotFound,
    // which reserves a stub for the handle).
    Vstl::ErrorStatus getPxDbObjectId(PxDbObjectId& id, bool createIfNotFound,
                                      const PxDbHandle& handle, std::uint32_t xRefId = 0);
    // Objects in the database, erased ones included.
    std::int32_t approxNumObjects() const { return liveObjects_; }
    // Objects open in any mode now: a command that ends with some still open is warned.
    int numOpenObjects() const { return openObjects_; }

    // Symbol tables.
    PxDbObjectId blockTableId() const { return tables_[kBlockTable]; }
    PxDbObjectId layerTableId() const { return tables_[kLayerTable]; }
    PxDbObjectId textStyleTableId() const { return tables_[kTextStyleTable]; }
    PxDbObjectId linetypeTableId() const { return tables_[kLinetypeTable]; }
    PxDbObjectId viewTableId() const { return tables_[kViewTable]; }
    PxDbObjectId UCSTableId() const { return tables_[kUCSTable]; }
    PxDbObjectId viewportTableId() const { return tables_[kViewportTable]; }
    PxDbObjectId regAppTableId() const { return tables_[kRegAppTable]; }
    PxDbObjectId dimStyleTableId() const { return tables_[kDimStyleTable]; }
    Vstl::ErrorStatus getBlockTable(PxDbBlockTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getLayerTable(PxDbLayerTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getTextStyleTable(PxDbTextStyleTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getLinetypeTable(PxDbLinetypeTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getViewTable(PxDbViewTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getUCSTable(PxDbUCSTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getViewportTable(PxDbViewportTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getRegAppTable(PxDbRegAppTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getDimStyleTable(PxDbDimStyleTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbBlockTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbLayerTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbTextStyleTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbLinetypeTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbViewTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbUCSTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbViewportTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbRegAppTable*& table, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getSymbolTable(PxDbDimStyleTable*& table, PxDb::OpenMode mode) const;

    // Standard records and blocks.
    PxDbObjectId modelSpaceId() const { return modelSpace_; }
    PxDbObjectId paperSpaceId() const { return paperSpace_; }
    void setPaperSpaceId(PxDbObjectId id) { paperSpace_ = id; } // host use: layout switch
    // Model space while TILEMODE is on, else paper space.
    PxDbObjectId currentSpaceId() const;
    PxDbObjectId layerZero() const { return layerZero_; }
    PxDbObjectId byLayerLinetype() const { return byLayer_; }
    PxDbObjectId byBlockLinetype() const { return byBlock_; }
    PxDbObjectId continuousLinetype() const { return continuous_; }

    // Dictionaries.
    PxDbObjectId namedObjectsDictionaryId() const { return namedObjects_; }
    PxDbObjectId groupDictionaryId() const;
    PxDbObjectId mLStyleDictionaryId() const;
    PxDbObjectId layoutDictionaryId() const;
    PxDbObjectId plotSettingsDictionaryId() const;
    PxDbObjectId plotStyleNameDictionaryId() const;

    // Reactors.
    void addReactor(PxDbDatabaseReactor* reactor);
    void removeReactor(PxDbDatabaseReactor* reactor);
    template <typename Notification> void notifyReactors(Notification notification) const {
        reactors_.notify(notification);
    }

    PxDbUndoController* undoController() const { return undo_.get(); }
    // Stops (true) or resumes (false) recording the changes of this database for undo.
    void disableUndoRecording(bool disable);
    // The transaction manager of the database's document; databases without one share a
    // manager.
    PxTransactionManager* transactionManager() const;
    // Host use: the document layer gives each document's databases its manager.
    void setTransactionManager(PxTransactionManager* manager);
    bool hasDocument() const { return !noDocument_; }

    // Database properties.
    std::int32_t numberOfSaves() const { return file_.numberOfSaves; }
    std::int32_t maintenanceReleaseVersion() const { return file_.maintenanceReleaseVersion; }
    PxDb::DwgVersion lastSavedAsVersion() const { return file_.lastSavedAsVersion; }
    PxDb::MaintenanceReleaseVersion lastSavedAsMaintenanceVersion() const;
    const char* originalFileName() const { return file_.originalFileName; }
    PxDb::DwgVersion originalFileVersion() const { return file_.originalFileVersion; }
    PxDb::MaintenanceReleaseVersion originalFileMaintenanceVersion() const;
    PxDb::DwgVersion originalFileSavedByVersion() const { return file_.originalSavedByVersion; }
    PxDb::MaintenanceReleaseVersion originalFileSavedByMaintenanceVersion() const;
    bool dwgFileWasSavedByCorvantaSoftware() const { return file_.savedByCorvanta; }
    // Texts the caller releases with pxutDelBuffer.
    Vstl::ErrorStatus getProjectName(char*& name) const;
    Vstl::ErrorStatus setProjectName(const char* name);
    Vstl::ErrorStatus getHyperlinkBase(char*& base) const;
    Vstl::ErrorStatus setHyperlinkBase(const char* base);
    Vstl::ErrorStatus getStyleSheet(char*& styleSheet) const;
    Vstl::ErrorStatus setStyleSheet(const char* styleSheet);
    // eNotApplicable for a database that was never read or saved; the name stays owned by
    // the database.
    Vstl::ErrorStatus getFilename(const char*& fileName) const;
    Vstl::ErrorStatus getFingerprintGuid(char*& guid) const;
    Vstl::ErrorStatus setFingerprintGuid(const char* guid);
    Vstl::ErrorStatus getVersionGuid(char*& guid) const;
    Vstl::ErrorStatus setVersionGuid(const char* guid);
    bool isPartiallyOpened() const { return false; }
    bool retainOriginalThumbnailBitmap() const { return retainThumbnail_; }
    void setRetainOriginalThumbnailBitmap(bool retain) { retainThumbnail_ = retain; }
    PxDbObjectId xrefBlockId() const { return PxDbObjectId::kNull; }
    Vstl::ErrorStatus getMenu(char*& menuName) const;
    Vstl::ErrorStatus setMenu(const char* menuName);

    // Drawing files. readDwgFile fills a database made without the default drawing; a file
    // that is missing, foreign, damaged or truncated gives its status and leaves the database
    // empty. openMode and password are accepted for the host interface's sake (our files are
    // neither shared nor encrypted).
    Vstl::ErrorStatus readDwgFile(const char* fileName, int openMode = 1,
                                  bool allowCPConversion = false, const char* password = nullptr);
    // Writes the drawing to a temporary file next to fileName and renames it, so a failed save
    // leaves the previous file as it was; with backupAndRename the previous file is kept as
    // the same name with the extension ".bak". version is the drawing version code recorded
    // in the file (kDwgVer13 to kDwgCurrent).
    Vstl::ErrorStatus saveAs(const char* fileName, bool backupAndRename = true,
                             PxDb::DwgVersion version = PxDb::kDwgCurrent,
                             const void* securityParams = nullptr);

    // DXF files: the same content as a drawing file, as group-code text. dxfIn fills an empty
    // database as readDwgFile does (eBadDxfFile for text that is not such a drawing).
    Vstl::ErrorStatus dxfOut(const char* fileName, int precision = 16,
                             bool saveThumbnailImage = false);
    Vstl::ErrorStatus dxfIn(const char* fileName, const char* logFilename = nullptr);

    // What the drawing file reader and writer record about the file.
    struct FileHistory {
        std::int32_t numberOfSaves = 0;
        std::int32_t maintenanceReleaseVersion = 0;
        PxDb::DwgVersion lastSavedAsVersion = PxDb::kDwgCurrent;
        std::int32_t lastSavedAsMaintenanceVersion = 0;
        CString fileName;
        CString originalFileName;
        PxDb::DwgVersion originalFileVersion = PxDb::kDwgCurrent;
        std::int32_t originalFileMaintenanceVersion = 0;
        PxDb::DwgVersion originalSavedByVersion = PxDb::kDwgCurrent;
        std::int32_t originalSavedByMaintenanceVersion = 0;
        bool savedByCorvanta = true;
    };
    FileHistory& fileHistory() { return file_; }
    const FileHistory& fileHistory() const { return file_; }

    // Cloning. Every operation fills the id mapping with (source, clone) pairs, sends the
    // editor notifications of its kind and leaves the destination unchanged when it fails.
    // deepCloneObjects copies objects of this database into the owner (a block table record,
    // a dictionary or any other owner of this database); the copies keep pointing at the
    // objects they pointed at unless those were copied too. With deferXlation the
    // translation waits for a later call with the same mapping.
    Vstl::ErrorStatus deepCloneObjects(PxDbObjectIdArray& ids, PxDbObjectId owner,
                                       PxDbIdMapping& idMap, bool deferXlation = false);
    // wblockCloneObjects copies objects of this database into an owner of another database;
    // the objects they point at follow (symbol table records merged by name under drc).
    Vstl::ErrorStatus wblockCloneObjects(PxDbObjectIdArray& ids, PxDbObjectId owner,
                                         PxDbIdMapping& idMap, PxDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);
    // wblock into a new database (output is set to it; the caller deletes it): the entities
    // (the base point becomes the new drawing's insertion base, INSBASE), one block's
    // contents (its origin becomes INSBASE), or a copy of the whole drawing.
    Vstl::ErrorStatus wblock(PxDbDatabase*& output, const PxDbObjectIdArray& ids,
                             const PxGePoint3d& base);
    Vstl::ErrorStatus wblock(PxDbDatabase*& output, PxDbObjectId blockId);
    Vstl::ErrorStatus wblock(PxDbDatabase*& output);
    // wblock of the entities into the model space of an existing database; records that
    // clash by name are handled by drc. The output keeps its INSBASE.
    Vstl::ErrorStatus wblock(PxDbDatabase* output, const PxDbObjectIdArray& ids,
                             const PxGePoint3d& base, PxDb::DuplicateRecordCloning drc);
    // insert brings another drawing into this one: its model space transformed by the
    // matrix into this model space (with its tables, blocks and named objects), the whole
    // drawing as a new block definition named blockName, or one block definition of it
    // under a new name. The source stays as it was.
    Vstl::ErrorStatus insert(const PxGeMatrix3d& xform, PxDbDatabase* from,
                             bool preserveSourceDatabase = true);
    Vstl::ErrorStatus insert(PxDbObjectId& blockId, const char* blockName, PxDbDatabase* from,
                             bool preserveSourceDatabase = true);
    Vstl::ErrorStatus insert(PxDbObjectId& blockId, const char* sourceBlockName,
                             const char* destinationBlockName, PxDbDatabase* from,
                             bool preserveSourceDatabase = true);
    // Throws away the clones of a mapping whose translation is still pending (a deferred
    // clone), sending the abort notification.
    Vstl::ErrorStatus abortDeepClone(PxDbIdMapping& idMap);
    // Xref symbols. While resolved, the content of an xref is seen through the drawing's
    // dependent records "XREFNAME|NAME". restoreOriginalXrefSymbols suspends that for this
    // drawing's xrefs and, for a loaded xref drawing, for every block showing it: the content
    // stands with its own records, as in its file (wblock, insert and save run so).
    // restoreForwardingXrefSymbols ends it (the calls nest) and brings the dependent records
    // up to date with the loaded drawings. Both succeed on any database.
    Vstl::ErrorStatus restoreOriginalXrefSymbols();
    Vstl::ErrorStatus restoreForwardingXrefSymbols();
    // The next whole-database wblock copies the objects (as a wblock of a drawing does);
    // whole-database wblocks of this host always copy, so this only records the request.
    Vstl::ErrorStatus forceWblockDatabaseCopy();
    bool isWblockDatabaseCopyForced() const { return forceWblockCopy_; }
    // Removes from ids every id that something still references (so that what is left can
    // be erased safely); standard records and objects that must stay are removed too.
    Vstl::ErrorStatus purge(PxDbObjectIdArray& ids) const;
    // counts[i] becomes the number of hard references (hard pointers and hard ownership) to
    // ids[i] from the live objects of this database.
    Vstl::ErrorStatus countHardReferences(const PxDbObjectIdArray& ids,
                                          std::uint32_t* counts) const;

    // Header variables: each setter validates the value (eInvalidInput when refused) and
    // notifies the reactors with the variable's name before and after.
#define PXDB_DECLARE_HEADER_VARIABLE(TYPE, GET, SET, NAME, DEFAULT, CHECK)                         \
    TYPE GET() const {                                                                             \
        return GET##_;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus SET(const TYPE& v);
    PXDB_HEADER_VARIABLES(PXDB_DECLARE_HEADER_VARIABLE)
#undef PXDB_DECLARE_HEADER_VARIABLE
    // The next handle to be given out; a new seed must lie above every handle in use.
    PxDbHandle handseed() const {
        return handseed_;
    }
    Vstl::ErrorStatus setHandseed(const PxDbHandle& handle);
    bool isUcsOrthographic(PxDb::OrthographicView& view) const;
    bool isPucsOrthographic(PxDb::OrthographicView& view) const;

    // Host use: the object of an id of this database without opening it (null when the id
    // names no resident object).
    static PxDbObject* residentObject(PxDbObjectId id);
    // Host use: the ids of every object the database holds, erased ones included.
    void getObjectIds(PxArray<PxDbObjectId>& ids) const;
    // Host use: the stub of a handle in use, null when none.
    PxDbStub* stubOf(const PxDbHandle& handle) const;
    // Host use: the host's own access to the database's internals, defined inside the host.
    class Access;

private:
    enum Table {
        kBlockTable,
        kLayerTable,
        kTextStyleTable,
        kLinetypeTable,
        kViewTable,
        kUCSTable,
        kViewportTable,
        kRegAppTable,
        kDimStyleTable,
        kTableCount
    };

    template <typename T>
    Vstl::ErrorStatus openTable(Table which, T*& table, PxDb::OpenMode mode) const;
    template <typename T>
    Vstl::ErrorStatus setHeaderVariable(const char* name, T& variable, const T& value, bool valid);
    // Reads the header variables as the drawing file holds them, each checked against its
    // domain (ids are checked once the objects are read).
    void readHeaderVariables(PxDbDwgFiler* filer);
    PxDbStub* newStub(PxDbHandle handle);
    PxDbObjectId entryOfNamedDictionary(const char* key) const;
    bool isRecordIn(PxDbObjectId id, PxDbObjectId tableId) const;
    bool isEntryOf(PxDbObjectId id, PxDbObjectId dictionaryId) const;
    static bool isUnitVector(const PxGeVector3d& v);
    static bool isValidPointMode(int mode);
    void deleteObjects();

    std::deque<PxDbStub> stubs_;
    PxDbHandleTable handles_;
    PxDbHandle handseed_{1};
    std::int32_t liveObjects_ = 0;
    int openObjects_ = 0;
    PxRxReactorList<PxDbDatabaseReactor> reactors_;
    std::unique_ptr<PxDbUndoController> undo_;
    bool noDocument_ = false;
    PxTransactionManager* transactionManager_ = nullptr;

    PxDbObjectId tables_[kTableCount];
    PxDbObjectId namedObjects_;
    PxDbObjectId modelSpace_;
    PxDbObjectId paperSpace_;
    PxDbObjectId layerZero_;
    PxDbObjectId byLayer_;
    PxDbObjectId byBlock_;
    PxDbObjectId continuous_;

    FileHistory file_;
    CString projectName_;
    CString hyperlinkBase_;
    CString styleSheet_;
    CString fingerprintGuid_;
    CString versionGuid_;
    CString menu_ = "vestrel";
    bool retainThumbnail_ = false;
    bool forceWblockCopy_ = false;

#define PXDB_HEADER_VARIABLE_MEMBER(TYPE, GET, SET, NAME, DEFAULT, CHECK) TYPE GET##_ = DEFAULT;
    PXDB_HEADER_VARIABLES(PXDB_HEADER_VARIABLE_MEMBER)
#undef PXDB_HEADER_VARIABLE_MEMBER
};
