// A module built only for the tests: DAMAGE adds objects to the current drawing and damages
// them the ways a faulty program or file could, one of each kind AUDIT looks for, and prints
// the handle of each.
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbXrecord.h"
#include "PxEdCommandStack.h"
#include "PxRxApp.h"
#include "PxUtPrintf.h"

namespace {

constexpr const char* kGroup = "DRAWING_DAMAGE";

PxDbObjectId appendToModelSpace(PxDbDatabase* database, PxDbEntity* entity) {
    PxDbBlockTableRecord* space = nullptr;
    PxDbObjectId id;
    if (pxdbOpenObject(space, database->modelSpaceId(), PxDb::kForWrite) != Vstl::eOk) {
        delete entity;
        return id;
    }
    if (space->appendPxDbEntity(id, entity) == Vstl::eOk)
        entity->close();
    else
        delete entity;
    space->close();
    return id;
}

PxDbObjectId addLayer(PxDbDatabase* database, const char* name) {
    PxDbLayerTable* table = nullptr;
    PxDbObjectId id;
    if (pxdbOpenObject(table, database->layerTableId(), PxDb::kForWrite) != Vstl::eOk)
        return id;
    auto* layer = new PxDbLayerTableRecord;
    layer->setName(name);
    if (table->add(id, layer) == Vstl::eOk)
        layer->close();
    else
        delete layer;
    table->close();
    return id;
}

template <typename T, typename Change> void change(PxDbObjectId id, Change change) {
    T* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForWrite) != Vstl::eOk)
        return;
    change(object);
    object->close();
}

void show(const char* what, PxDbObjectId id) {
    pxutPrintf("\n%s: %llX", what, static_cast<unsigned long long>(id.handle().value()));
}

void damage() {
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    if (database == nullptr)
        return;
    // A line on a layer that is then erased under it.
    const PxDbObjectId doomed = addLayer(database, "Doomed");
    const PxDbObjectId onErasedLayer =
        appendToModelSpace(database, new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0)));
    change<PxDbEntity>(onErasedLayer, [doomed](PxDbEntity* e) { e->setLayer(doomed); });
    change<PxDbObject>(doomed, [](PxDbObject* o) { o->erase(); });
    show("Line on an erased layer", onErasedLayer);
    // A circle of model space that names the layer table as its owner.
    const PxDbObjectId strayOwner =
        appendToModelSpace(database, new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 2));
    const PxDbObjectId layerTable = database->layerTableId();
    change<PxDbObject>(strayOwner, [layerTable](PxDbObject* o) { o->setOwnerId(layerTable); });
    show("Circle owned by the layer table", strayOwner);
    // A line under the handle of another.
    const PxDbObjectId twin =
        appendToModelSpace(database, new PxDbLine(PxGePoint3d(0, 2, 0), PxGePoint3d(1, 2, 0)));
    twin.stub()->handle = onErasedLayer.handle();
    show("Line under the handle of another", twin);
    // A layer renamed while out of its table, to the name of another.
    const PxDbObjectId copy = addLayer(database, "Copy");
    change<PxDbObject>(copy, [](PxDbObject* o) { o->setOwnerId(PxDbObjectId::kNull); });
    change<PxDbSymbolTableRecord>(copy, [](PxDbSymbolTableRecord* r) { r->setName("0"); });
    change<PxDbObject>(copy, [layerTable](PxDbObject* o) { o->setOwnerId(layerTable); });
    show("Layer named as another", copy);
    // An xrecord its dictionary no longer holds.
    PxDbObjectId dropped;
    change<PxDbDictionary>(database->namedObjectsDictionaryId(), [&dropped](PxDbDictionary* d) {
        auto* record = new PxDbXrecord;
        if (d->setAt("DROPPED", record, dropped) == Vstl::eOk) {
            record->close();
            d->remove("DROPPED");
        } else {
            delete record;
        }
    });
    show("Xrecord out of its dictionary", dropped);
    // A line whose persistent reactor is an object that is not there (a handle past the
    // others, reserved without an object).
    PxDbObjectId missing;
    database->getPxDbObjectId(missing, true, PxDbHandle(dropped.handle().value() + 0x10));
    const PxDbObjectId watched =
        appendToModelSpace(database, new PxDbLine(PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0)));
    change<PxDbObject>(watched, [missing](PxDbObject* o) { o->addPersistentReactor(missing); });
    show("Line watched by a missing object", watched);
}

} // namespace

PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case PxRx::kInitAppMsg:
        pxrxUnlockApplication(pkt);
        pxedRegCmds()->addCommand(kGroup, "DAMAGE", "DAMAGE", PxRx::kCmdModal, damage);
        return PxRx::kRetOK;
    case PxRx::kUnloadAppMsg:
        pxedRegCmds()->removeGroup(kGroup);
        return PxRx::kRetOK;
    default:
        return PxRx::kRetOK;
    }
}
