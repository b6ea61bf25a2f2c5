#include "testcommands/KedvoTestDatabaseOps.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxUtPrintf.h"
#include "testcommands/KedvoTestObjectText.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrInt.h"

#include <vector>

namespace {

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// Picked objects or typed handles until the user stops, each id once.
void collectUniqueIds(const char* prompt, PxDbObjectIdArray& ids) {
    pxutPrintf("%s", prompt);
    PxDbObjectId id;
    while (KedvoTools::selectEntityOrHandleCmdLine(id)) {
        if (!ids.contains(id))
            ids.append(id);
    }
}

void listPurgeable(const PxDbObjectIdArray& ids, const PxDbObjectIdArray& purgeable) {
    for (const PxDbObjectId& id : ids) {
        PxDbObject* object = nullptr;
        Vstl::ErrorStatus status = pxdbOpenObject(object, id, PxDb::kForRead, true);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            continue;
        }
        kedvoTestPrintClassAndHandle(object);
        pxutPrintf(purgeable.contains(id) ? "   (Purgable)" : "   (UnPurgable)");
        object->close();
    }
}

void printDuplicateRecordOptions() {
    static const char* const kLines[] = {
        "\nDuplicate Record Options:", "\n   0 = kDrcNotApplicable",  "\n   1 = kDrcIgnore",
        "\n   2 = kDrcReplace",        "\n   3 = kDrcXrefMangleName", "\n   4 = kDrcMangleName",
        "\n   5 = kDrcUnmangleName",
    };
    for (const char* line : kLines)
        pxutPrintf("%s", line);
}

void cloneInto(PxApDocument* document, PxDbDatabase* source, PxDbObjectIdArray& ids,
               PxDb::DuplicateRecordCloning drc) {
    PxApDocManager* manager = pxDocManagerPtr();
    Vstl::ErrorStatus status = manager->setCurDocument(document, PxAp::kWrite, false);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    PxDbDatabase* destination = document->database();
    PxDbIdMapping mapping;
    mapping.setDestDb(destination);
    status = source->wblockCloneObjects(ids, destination->currentSpaceId(), mapping, drc, false);
    manager->unlockDocument(document);
    if (status != Vstl::eOk)
        KedvoTools::printErrorStatus(status);
}

} // namespace

void kedvoTestPurge() {
    PxDbObjectIdArray ids;
    collectUniqueIds("\nSelect items to purge: ", ids);
    if (ids.isEmpty()) {
        pxutPrintf("\nNothing selected!");
        return;
    }
    PxDbObjectIdArray purgeable = ids;
    Vstl::ErrorStatus status = workingDatabase()->purge(purgeable);
    if (status != Vstl::eOk) {
        pxutPrintf("\nPurge operation failed: %s", vstlErrorStatusText(status));
        return;
    }
    listPurgeable(ids, purgeable);
}

void kedvoTestCountHardRefs() {
    PxDbObjectIdArray ids;
    collectUniqueIds("\nSelect items to count references: ", ids);
    if (ids.isEmpty()) {
        pxutPrintf("\nNothing selected!");
        return;
    }
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(ids.length()), 0);
    Vstl::ErrorStatus status = workingDatabase()->countHardReferences(ids, counts.data());
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    for (int i = 0; i < ids.length(); ++i) {
        PxDbObject* object = nullptr;
        status = pxdbOpenObject(object, ids[i], PxDb::kForRead);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            continue;
        }
        kedvoTestPrintClassAndHandle(object);
        pxutPrintf("  (Count = %d)", static_cast<int>(counts[static_cast<std::size_t>(i)]));
        object->close();
    }
}

void kedvoTestWblockCloneObjects() {
    KedvoSelSet selection;
    if (selection.userSelect() != KedvoSelSet::kSelected)
        return;
    printDuplicateRecordOptions();
    KedvoUiPrIntDef drcPrompt("Duplicate record type", KedvoUiPrInt::kRange, 1);
    drcPrompt.setRange(0, 5);
    if (drcPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    PxDbObjectIdArray ids;
    selection.asArray(ids);
    PxApDocManager* manager = pxDocManagerPtr();
    PxApDocument* current = manager->curDocument();
    PxDbDatabase* source = current->database();
    std::vector<PxApDocument*> others;
    PxApDocumentIterator* iterator = manager->newPxApDocumentIterator();
    for (; !iterator->done(); iterator->step()) {
        if (iterator->document() != current)
            others.push_back(iterator->document());
    }
    delete iterator;
    for (PxApDocument* document : others)
        cloneInto(document, source, ids,
                  static_cast<PxDb::DuplicateRecordCloning>(drcPrompt.value()));
    manager->setCurDocument(current, PxAp::kNone, false);
}
