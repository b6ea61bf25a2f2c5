#include "testcommands/KedvoMapTestReactor.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "PxRxDictionary.h"
#include "PxStatus.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorReport.h"
#include "util/KedvoTools.h"

namespace {

MapTestReactor* theMapTestReactor = nullptr;

PxEditor* hostEditor() {
    PxRxObject* entry = pxrxSysRegistry()->at("PxEditor");
    if (entry == nullptr || !entry->isKindOf(PxEditor::desc()))
        return nullptr;
    return PxEditor::cast(entry);
}

// "[MAP REACTOR]    : [Swap from          : <class>, <handle>] "
void printSwapLine(const char* label, const PxDbObject* object) {
    pxutPrintf("\n%-15s : [%-18s: %s, %s] ", "[MAP REACTOR]", label,
               KedvoReactorReport::className(object).GetString(),
               KedvoReactorReport::handleText(object).GetString());
}

// Appends the ids of the database's model-space entities; 3 when the model space cannot be
// read.
Vstl::ErrorStatus collectModelSpaceIds(PxDbDatabase* database, PxDbObjectIdArray& ids) {
    PxDbBlockTable* table = nullptr;
    if (database->getSymbolTable(table, PxDb::kForRead) != Vstl::eOk)
        return Vstl::eInvalidInput;
    PxDbSymbolTableRecord* record = nullptr;
    const Vstl::ErrorStatus found = table->getAt("*Model_Space", record, PxDb::kForRead, false);
    if (found != Vstl::eOk && found != Vstl::eKeyNotFound)
        KedvoTools::printErrorStatus(found);
    table->close();
    if (found != Vstl::eOk)
        return Vstl::eInvalidInput;
    auto* modelSpace = PxDbBlockTableRecord::cast(record);
    PxDbBlockTableRecordIterator* entities = nullptr;
    if (Vstl::ErrorStatus es = modelSpace->newIterator(entities, true, true); es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        record->close();
        return es;
    }
    for (; !entities->done(); entities->step(true, true)) {
        PxDbObjectId id;
        if (entities->getEntityId(id) == Vstl::eOk)
            ids.append(id);
    }
    record->close();
    delete entities;
    return Vstl::eOk;
}

} // namespace

MapTestReactor* getMapTestReactor() {
    if (theMapTestReactor == nullptr) {
        theMapTestReactor = new MapTestReactor();
        if (PxEditor* editor = hostEditor())
            editor->addReactor(theMapTestReactor);
    }
    return theMapTestReactor;
}

void removeMapTestReactor() {
    if (theMapTestReactor == nullptr)
        return;
    if (PxEditor* editor = hostEditor())
        editor->removeReactor(theMapTestReactor);
    delete theMapTestReactor;
    theMapTestReactor = nullptr;
}

MapTestReactor::~MapTestReactor() {
    reset();
}

void MapTestReactor::reset() {
    mapState = kNone;
    drawingPath.Empty();
    delete importedDatabase;
    importedDatabase = nullptr;
    idChains.clear();
}

// Each cloned pair carries its chain one slot on: slot k follows the clone of slot k - 1.
void MapTestReactor::endDeepClone(PxDbIdMapping& idMap) {
    if (mapState < kImportWblock || mapState > kExportInsert)
        return;
    const int slot = mapState;
    PxDbIdMappingIter pairs(idMap);
    for (pairs.start(); !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        if (!pairs.getMap(pair) || !pair.isCloned())
            continue;
        for (IdChain& chain : idChains) {
            if (chain.ids[slot - 1] == pair.key()) {
                chain.ids[slot] = pair.value();
                break;
            }
        }
    }
}

void MapTestReactor::endInsert(PxDbDatabase*) {
    if (mapState == kExportInsert)
        swapIdentities();
}

// The returned copies take the identities (and so the handles) of the imported objects; the
// objects that then stand under the copies' ids are erased.
void MapTestReactor::swapIdentities() {
    PxDbObjectIdArray toErase;
    for (const IdChain& chain : idChains) {
        PxDbObject* imported = nullptr;
        if (pxdbOpenObject(imported, chain.ids[0], PxDb::kForWrite) != Vstl::eOk)
            continue;
        printSwapLine("Swap from", imported);
        PxDbObject* returned = nullptr;
        if (pxdbOpenObject(returned, chain.ids[4], PxDb::kForRead) == Vstl::eOk) {
            printSwapLine("Swap to", returned);
            returned->close();
        }
        if (Vstl::ErrorStatus es = imported->swapIdWith(chain.ids[4], false, false);
            es != Vstl::eOk)
            pxutPrintf("\nERROR: could not swap object: (%s)", vstlErrorStatusText(es));
        else
            toErase.append(chain.ids[4]);
        imported->close();
    }
    for (const PxDbObjectId& id : toErase) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForWrite) == Vstl::eOk) {
            object->erase(true);
            object->close();
        }
    }
}

void kedvoMapTestImport() {
    MapTestReactor* reactor = getMapTestReactor();
    reactor->reset();
    PxResBuf result{};
    result.restype = 5005;
    if (pxedGetFileD("Drawing To Import", nullptr, "dwg", 2, &result) != PxEd::kNormal)
        return;
    reactor->drawingPath = result.resval.string;
    pxutDelBuffer(result.resval.string);
    reactor->importedDatabase = new PxDbDatabase(false, false);
    reactor->importedDatabase->disableUndoRecording(false);
    if (Vstl::ErrorStatus es =
            reactor->importedDatabase->readDwgFile(reactor->drawingPath, 1, false, nullptr);
        es != Vstl::eOk) {
        reactor->reset();
        pxutPrintf("\nCan't read file: %s", vstlErrorStatusText(es));
        return;
    }
    PxDbObjectIdArray ids;
    if (collectModelSpaceIds(reactor->importedDatabase, ids) != Vstl::eOk) {
        reactor->reset();
        return;
    }
    for (const PxDbObjectId& id : ids) {
        MapTestReactor::IdChain chain;
        chain.ids[0] = id;
        reactor->idChains.push_back(chain);
    }
    PxDbDatabase* output = nullptr;
    reactor->mapState = MapTestReactor::kImportWblock;
    Vstl::ErrorStatus es = reactor->importedDatabase->wblock(output, ids, PxGePoint3d::kOrigin);
    reactor->mapState = MapTestReactor::kNone;
    if (es != Vstl::eOk) {
        reactor->reset();
        pxutPrintf("\nwblock process failed: %s", vstlErrorStatusText(es));
        return;
    }
    reactor->mapState = MapTestReactor::kImportInsert;
    es = pxdbHostApplicationServices()->workingDatabase()->insert(PxGeMatrix3d::kIdentity, output,
                                                                  true);
    reactor->mapState = MapTestReactor::kNone;
    if (es != Vstl::eOk) {
        reactor->reset();
        pxutPrintf("\ninsert process failed: %s", vstlErrorStatusText(es));
    } else {
        pxutPrintf("\nImport operation was successful!");
    }
    delete output;
}

void kedvoMapTestExport() {
    MapTestReactor* reactor = getMapTestReactor();
    if (reactor->importedDatabase == nullptr) {
        pxutPrintf("\nExecute IMPORTDWG before running this test!");
        return;
    }
    PxDbDatabase* working = pxdbHostApplicationServices()->workingDatabase();
    PxDbObjectIdArray ids;
    if (collectModelSpaceIds(working, ids) != Vstl::eOk)
        return;
    PxDbDatabase* output = nullptr;
    reactor->mapState = MapTestReactor::kExportWblock;
    Vstl::ErrorStatus es = working->wblock(output, ids, PxGePoint3d::kOrigin);
    reactor->mapState = MapTestReactor::kNone;
    if (es != Vstl::eOk) {
        pxutPrintf("\nwblock process failed %s", vstlErrorStatusText(es));
    } else {
        reactor->mapState = MapTestReactor::kExportInsert;
        es = reactor->importedDatabase->insert(PxGeMatrix3d::kIdentity, output, true);
        reactor->mapState = MapTestReactor::kNone;
        if (es != Vstl::eOk)
            pxutPrintf("\ninsert process failed %s", vstlErrorStatusText(es));
        else
            reactor->importedDatabase->saveAs(reactor->drawingPath, true, PxDb::kDwgVer31, nullptr);
    }
    delete output;
    reactor->reset();
}
