// The nine symbol tables: containers of named records, looked up by name without regard to
// case and walked in the order the records were added.
#pragma once

class PxDbDxfFiler;

#include "PxDbObject.h"
#include "PxDbSymbolTableRecord.h"

#include <vector>

class PxDbSymbolTableIterator;
class PxDbLayerTableIterator;

class PxDbSymbolTable : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbSymbolTable)

    Vstl::ErrorStatus getAt(const char* name, PxDbObjectId& id, bool getErased = false) const;
    Vstl::ErrorStatus getAt(const char* name, PxDbSymbolTableRecord*& record, PxDb::OpenMode mode,
                            bool openErased = false) const;
    bool has(const char* name) const;
    bool has(PxDbObjectId id) const;
    // Adds a new record (open for write, not yet in a database); it stays open for write for
    // its creator to close. The table must be open for write and in a database. A block
    // named "*" and one letter ("*U") is anonymous: it is renamed "*U1", "*U2" ... with the
    // first number no record of the table has.
    Vstl::ErrorStatus add(PxDbObjectId& id, PxDbSymbolTableRecord* record);
    Vstl::ErrorStatus add(PxDbSymbolTableRecord* record);
    Vstl::ErrorStatus newIterator(PxDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // The class of the records this table holds.
    virtual PxRxClass* recordClass() const = 0;

    const std::vector<PxDbObjectId>& recordIds() const { return records_; }
    // The id of the record with that name (case-blind), null when there is none; another
    // record than except. Used to keep names unique.
    PxDbObjectId findRecord(const char* name, bool getErased,
                            PxDbObjectId except = PxDbObjectId::kNull) const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // The tables belong to the database as long as it lives.
    Vstl::ErrorStatus subErase(bool erasing) override;

private:
    std::vector<PxDbObjectId> records_;
};

class PxDbSymbolTableIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbSymbolTableIterator)

    PxDbSymbolTableIterator(const PxDbSymbolTable* table, bool atBeginning, bool skipDeleted);

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Vstl::ErrorStatus getRecordId(PxDbObjectId& id) const;
    Vstl::ErrorStatus getRecord(PxDbSymbolTableRecord*& record, PxDb::OpenMode mode,
                                bool openErased = false) const;

protected:
    // True when the record at the current position is to be passed over.
    virtual bool skips(PxDbObjectId id) const;
    void settle(bool forward);

private:
    const PxDbSymbolTable* table_;
    long index_ = 0;
    bool skipDeleted_ = true;
};

#define PXDB_DECLARE_SYMBOL_TABLE(TABLE)                                                           \
    class TABLE : public PxDbSymbolTable {                                                         \
        PXRX_DECLARE_MEMBERS(TABLE)                                                                \
        PxRxClass* recordClass() const override;                                                   \
    };

PXDB_DECLARE_SYMBOL_TABLE(PxDbBlockTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbTextStyleTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbLinetypeTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbViewTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbUCSTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbViewportTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbRegAppTable)
PXDB_DECLARE_SYMBOL_TABLE(PxDbDimStyleTable)

class PxDbLayerTable : public PxDbSymbolTable {
    PXRX_DECLARE_MEMBERS(PxDbLayerTable)

    PxRxClass* recordClass() const override;
    // An iterator that, unless told otherwise, passes over hidden layers too.
    Vstl::ErrorStatus newIterator(PxDbLayerTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    using PxDbSymbolTable::newIterator;
};

class PxDbLayerTableIterator : public PxDbSymbolTableIterator {
    PXRX_DECLARE_MEMBERS(PxDbLayerTableIterator)

    using PxDbSymbolTableIterator::PxDbSymbolTableIterator;

    bool getSkipHidden() const { return skipHidden_; }
    // Takes effect from the current position on.
    void setSkipHidden(bool skipHidden);

protected:
    bool skips(PxDbObjectId id) const override;

private:
    bool skipHidden_ = true;
};

// The canonical names of the host's standard blocks and records.
extern const char* const PXDB_MODEL_SPACE;
extern const char* const PXDB_PAPER_SPACE;
