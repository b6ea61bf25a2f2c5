// A block: a container of entities (model space, paper space, block definitions, external
// references).
#pragma once

class PxDbDxfFiler;

#include "PxDbSymbolTableRecord.h"
#include "PxGePoint3d.h"

#include <vector>

class PxDbEntity;
class PxDbBlockTableRecordIterator;

#define PXDB_BLOCK_FIELDS(X)                                                                       \
    X(PxGePoint3d, origin, setOrigin, PxGePoint3d::kOrigin, (true))                                \
    X(bool, hasPreviewIcon, setHasPreviewIcon, false, (true))                                      \
    X(bool, isFromExternalReference, setIsFromExternalReference, false, (true))                    \
    X(bool, isFromOverlayReference, setIsFromOverlayReference, false, (true))                      \
    X(bool, isUnloaded, setIsUnloaded, false, (true))

class PxDbBlockTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbBlockTableRecord)

    PXDB_BLOCK_FIELDS(PXDB_FIELD_ACCESSORS)

    // Appends an entity that is not yet in a database: it becomes database-resident, owned by
    // this block, and stays open for write for its creator to close.
    Vstl::ErrorStatus appendPxDbEntity(PxDbObjectId& id, PxDbEntity* entity);
    Vstl::ErrorStatus appendPxDbEntity(PxDbEntity* entity);
    Vstl::ErrorStatus newIterator(PxDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // The block references that show this block (not erased); with directOnly false also the
    // references of the blocks that hold those references, and so on up.
    Vstl::ErrorStatus getBlockReferenceIds(PxArray<PxDbObjectId>& ids, bool directOnly = true,
                                           bool forceValidity = false) const;
    // The erased block references of this block.
    Vstl::ErrorStatus getErasedBlockReferenceIds(PxArray<PxDbObjectId>& ids) const;
    // Number of entities, erased ones included.
    int numEntities() const { return static_cast<int>(entities_.size()); }

    // The path of an external reference; eNotApplicable for an ordinary block.
    Vstl::ErrorStatus pathName(const char*& path) const;
    Vstl::ErrorStatus setPathName(const char* path);
    Vstl::ErrorStatus comments(const char*& text) const;
    Vstl::ErrorStatus setComments(const char* text);
    bool hasAttributeDefinitions() const;
    // Anonymous blocks have names that start with "*" followed by a letter other than the
    // model and paper space names.
    bool isAnonymous() const;
    bool isLayout() const { return !layout_.isNull(); }
    // The layout object; the null id for a block that is not a layout.
    PxDbObjectId getLayoutId() const { return layout_; }
    Vstl::ErrorStatus setLayoutId(PxDbObjectId layoutId);
    // The drawing an external reference shows, loaded once however many blocks name it; null
    // unless resolved (with includeUnresolved also while it is loaded but not resolved).
    PxDbDatabase* xrefDatabase(bool includeUnresolved = false) const;
    PxDb::XrefStatus xrefStatus() const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    // Cloning: the block's entities (and its begin and end markers) follow the block.
    Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                   bool isPrimary) const override;
    Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                     bool isPrimary) const override;

    const std::vector<PxDbObjectId>& entityIds() const { return entities_; }
    // Host use: the host's own access to the block's internals, defined inside the host.
    class Access;

private:
    void takeDatabaseRecords(PxDbEntity* entity) const;

    PXDB_BLOCK_FIELDS(PXDB_FIELD_MEMBER)
    CString pathName_;
    CString comments_;
    PxDbObjectId layout_;
    std::vector<PxDbObjectId> entities_;
};

// Walks the entities of a block in the order they were appended.
class PxDbBlockTableRecordIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbBlockTableRecordIterator)

    PxDbBlockTableRecordIterator(const PxDbBlockTableRecord* block, bool atBeginning,
                                 bool skipDeleted);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Vstl::ErrorStatus getEntityId(PxDbObjectId& id) const;
    Vstl::ErrorStatus getEntity(PxDbEntity*& entity, PxDb::OpenMode mode,
                                bool openErased = false) const;
    const PxDbBlockTableRecord* blockTableRecord() const { return block_; }

private:
    void skipErased(bool forward);

    const PxDbBlockTableRecord* block_;
    long index_ = 0;
    bool skipDeleted_ = true;
};
