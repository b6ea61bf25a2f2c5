// The module's own editor reactor, attached for as long as the module is loaded: it hands
// the database and transaction monitors to every database made later, keeps the clone sets
// and carries them into wblocks, and copies the dictionaries of the module's dictionary
// records into a drawing that another one is inserted into.
#pragma once

#include "PxEditorReactor.h"
#include "util/KedvoCloneSet.h"

class PxDbDictionary;

class KedvoAppEditorReactor : public PxEditorReactor {
    PXRX_DECLARE_MEMBERS(KedvoAppEditorReactor)

    KedvoAppEditorReactor() = default;
    KedvoAppEditorReactor(const KedvoAppEditorReactor&) = delete;
    KedvoAppEditorReactor& operator=(const KedvoAppEditorReactor&) = delete;

    void databaseConstructed(PxDbDatabase* database) override;
    void databaseToBeDestroyed(PxDbDatabase* database) override;
    void beginDeepCloneXlation(PxDbIdMapping& idMap, Vstl::ErrorStatus* status) override;
    void endDeepClone(PxDbIdMapping& idMap) override;

    KedvoCloneSet cloneSet;
    // The owner dictionaries copied in the current translation, each copied once.
    PxDbObjectIdArray handledDictionaries{8};

private:
    void wblockCloneSet(PxDbDatabase* origin, PxDbDatabase* destination, PxDbIdMapping& idMap);
    void insertDictRecordsByHand(PxDbDatabase* origin, PxDbDatabase* destination,
                                 PxDbIdMapping& idMap);
    void handInsertOwnerDictionary(PxDbObjectId ownerId, PxDbDatabase* destination,
                                   PxDbIdMapping& idMap);
    void mergeDictionary(const PxDbDictionary* source, PxDbDictionary* destination,
                         PxDbIdMapping& idMap);
    void cloneDictionary(const PxDbDictionary* source, const CString& name,
                         PxDbDatabase* destination, PxDbIdMapping& idMap);
};

// The one instance: made and attached to the host editor on first use.
KedvoAppEditorReactor* getAppEditorReactor();
// Detaches and deletes the instance, when there is one.
void removeAppEditorReactor();
