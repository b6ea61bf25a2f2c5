// The KedvoTools routines that fill a name/id list.
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxRxClass.h"
#include "util/KedvoTools.h"
#include "util/SdStrObjIdList.h"

#include <memory>

namespace KedvoTools {

// Adds to whatever the list already holds; it is not emptied here. A dictionary that cannot be
// opened gives the status of the open, with the list unchanged.
Vstl::ErrorStatus collectDictionaryEntries(PxDbObjectId dictionaryId, SdStrObjIdList& list,
                                           PxRxClass* classFilter) {
    PxDbDictionary* dictionary = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(dictionary, dictionaryId, PxDb::kForRead);
    if (status != Vstl::eOk)
        return status;
    std::unique_ptr<PxDbDictionaryIterator> iter(dictionary->newIterator());
    if (!iter) {
        // The dictionary is already open here, so this early return has to close it as well.
        dictionary->close();
        return Vstl::eInvalidInput;
    }
    for (; !iter->done(); iter->next()) {
        PxDbObject* entry = nullptr;
        // An entry that cannot be opened is skipped without an error, with or without a filter, so
        // eOk does not promise a complete list.
        if (pxdbOpenObject(entry, iter->objectId(), PxDb::kForRead) != Vstl::eOk)
            continue;
        // The name is the entry's key in this dictionary, not something read from the object.
        if (classFilter == nullptr || entry->isKindOf(classFilter))
            list.addSorted(iter->name(), iter->objectId());
        entry->close();
    }
    dictionary->close();
    return Vstl::eOk;
}

Vstl::ErrorStatus collectBlockNames(SdStrObjIdList& list, PxDbDatabase* database) {
    PxDbBlockTable* table = nullptr;
    // The null test comes first, so getBlockTable is not called on a null database. A failed open
    // also ends as eInvalidInput, whatever its own status was.
    if (database == nullptr || database->getBlockTable(table, PxDb::kForRead) != Vstl::eOk)
        return Vstl::eInvalidInput;
    PxDbSymbolTableIterator* raw = nullptr;
    if (table->newIterator(raw) == Vstl::eOk) {
        // Takes over the raw iterator, which is deleted at the end of this block, before the table
        // is closed.
        std::unique_ptr<PxDbSymbolTableIterator> iter(raw);
        for (; !iter->done(); iter->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            if (iter->getRecord(record, PxDb::kForRead) != Vstl::eOk)
                continue;
            CString name;
            record->getName(name);
            // The id has to be read while the record is still open.
            list.addSorted(name, record->objectId());
            record->close();
        }
    }
    table->close();
    return Vstl::eOk;
}

} // namespace KedvoTools
