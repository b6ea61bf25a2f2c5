/*
 * Stands between the commands and the editor: it turns prompts into ids and points, and puts
 * finished entities into the drawing. Points pass through here in UCS coordinates until
 * vstlToWorld or vstlAddToCurrentSpace converts them, so a caller must use one or the other for
 * the same geometry, not both. Selections pass through the shared selection sets, where a used
 * pick-first set becomes the previous one. Failures come back as null ids, empty lists or nullopt,
 * which callers test before going on.
 */
#include "ed/commands/VstlCommandSupport.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlFieldCheck.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlUcs.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <unordered_map>

// Null when no document is current.
PxDbDatabase* vstlCurrentDatabase() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document == nullptr ? nullptr : document->database();
}

VstlIdList vstlSelectObjects(bool usePickFirst) {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return {};
    VstlSelectionSets& sets = vstlSelectionSets();
    if (usePickFirst && !sets.pickFirst(database).empty()) {
        // The ids are copied out before the set is cleared. Clearing it means that one pick-first
        // selection serves one command, and it stays reachable as the previous selection.
        VstlIdList ids = sets.pickFirst(database);
        sets.setPickFirst(database, {});
        sets.previous(database) = ids;
        return ids;
    }
    PxName set = {0, 0};
    if (pxedSSGet(nullptr, nullptr, nullptr, nullptr, set) != PxEd::kNormal)
        return {};
    // Copied before pxedSSFree, since the set must not be read once it is freed.
    VstlIdList ids = *sets.find(set);
    pxedSSFree(set);
    return ids;
}

PxDbObjectId vstlAddToCurrentSpace(PxDbEntity* entity) {
    // Takes ownership at once, so every early return below deletes the entity. Callers must not
    // use the pointer after the call, whatever the result.
    std::unique_ptr<PxDbEntity> owner(entity);
    PxDbDatabase* database = vstlCurrentDatabase();
    PxDbBlockTableRecord* space = nullptr;
    if (database == nullptr ||
        pxdbOpenObject(space, vstlCurrentSpaceId(database), PxDb::kForWrite) != Vstl::eOk) {
        pxutPrintf("\nThe drawing cannot take new objects now.");
        return {};
    }
    entity->setDatabaseDefaults(database);
    const PxGeMatrix3d ucs = vstlUcsToWorld(database);
    // In the world UCS the matrix is the identity and the transform is skipped.
    if (ucs != PxGeMatrix3d::kIdentity && entity->transformBy(ucs) != Vstl::eOk) {
        space->close();
        pxutPrintf("\nThe object cannot be placed in the current UCS.");
        return {};
    }
    // Checked after the UCS transform, because that step can itself push a large coordinate out of
    // range.
    if (vstlFilesNonFiniteNumber(entity)) {
        space->close();
        pxutPrintf("\nThe object cannot be made: its geometry lies beyond the range of numbers.");
        return {};
    }
    PxDbObjectId id;
    Vstl::ErrorStatus es = space->appendPxDbEntity(id, entity);
    space->close();
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe object could not be added: %s.", vstlErrorStatusText(es));
        return {};
    }
    // The space owns the entity now, so it is closed and no longer deleted here.
    owner.release()->close();
    return id;
}

bool vstlTransformStaysFinite(const PxDbEntity* entity, const PxGeMatrix3d& transform) {
    // Far inside the range of doubles, what the extents say holds for every point.
    constexpr double kSafe = 1e300;
    PxDbExtents extents;
    if (entity->getGeomExtents(extents) == Vstl::eOk) {
        const PxGePoint3d& low = extents.minPoint();
        const PxGePoint3d& high = extents.maxPoint();
        bool safe = true;
        // The three bits of corner choose low or high for x, y and z: corner 5 is high x, low y,
        // high z. A linear map with a shift keeps the whole box between its moved corners, so
        // testing eight points is enough.
        for (int corner = 0; corner < 8 && safe; ++corner) {
            PxGePoint3d point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
            point.transformBy(transform);
            // A NaN fails these comparisons as well, so it also leads to the full check below.
            safe = std::fabs(point.x) < kSafe && std::fabs(point.y) < kSafe &&
                   std::fabs(point.z) < kSafe;
        }
        if (safe)
            return true;
    }
    // A copy outside the database, made through the copy filer.
    PxRxObject* made = entity->isA()->create();
    // The cast gives null when the class makes no entity, and made must then be deleted directly,
    // as copy does not hold it.
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(made));
    if (copy == nullptr) {
        delete made;
        return false;
    }
    // The fields are written to memory and read back into the new object, so the trial transform
    // never touches the entity itself.
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    entity->dwgOutFields(&filer);
    filer.rewind();
    return copy->dwgInFields(&filer) == Vstl::eOk && copy->transformBy(transform) == Vstl::eOk &&
           !vstlFilesNonFiniteNumber(copy.get());
}

std::optional<PxGePoint3d> vstlAskPoint(const char* prompt, const PxGePoint3d* base) {
    PxPoint point = {0, 0, 0};
    PxPoint from = {0, 0, 0};
    if (base != nullptr) {
        from[0] = base->x;
        from[1] = base->y;
        from[2] = base->z;
    }
    if (pxedGetPoint(base == nullptr ? nullptr : from, prompt, point) != PxEd::kNormal)
        return std::nullopt;
    return PxGePoint3d(point[0], point[1], point[2]);
}

PxGePoint3d vstlToWorld(const PxGePoint3d& ucsPoint) {
    return vstlUcsPointToWorld(ucsPoint);
}

PxGeVector3d vstlUcsNormal() {
    // Made unit length again, as callers use it as a rotation axis.
    return PxGeVector3d(PxGeVector3d::kZAxis).transformBy(vstlCurrentUcsToWorld()).normal();
}

void vstlReportRefused(int refused, const char* what) {
    if (refused == 1)
        pxutPrintf("\n1 object could not be %s.", what);
    else if (refused > 1)
        pxutPrintf("\n%d objects could not be %s.", refused, what);
}

bool vstlMayReplaceFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return true;
    char answer[8] = "No";
    pxedInitGet(0, "Yes No");
    const std::string prompt =
        "\n\"" + path + "\" already exists. Do you want to replace it? [Yes/No] <No>: ";
    // RETURN and cancel both count as No; only a given Yes lets the file be replaced.
    return pxedGetKword(prompt.c_str(), answer, sizeof answer) == PxEd::kNormal &&
           std::string(answer) == "Yes";
}

namespace {

// Whether entities lie on locked layers; each layer is asked once however many entities it
// holds.
class LockedLayers {
public:
    // An entity or layer that cannot be opened counts as not locked, so the object stays in the
    // selection and any failure shows when the command works on it.
    bool holds(PxDbObjectId entityId) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, entityId, PxDb::kForRead) != Vstl::eOk)
            return false;
        const PxDbObjectId layerId = entity->layerId();
        entity->close();
        auto known = locked_.find(layerId);
        if (known == locked_.end())
            known = locked_.emplace(layerId, isLocked(layerId)).first;
        return known->second;
    }

private:
    static bool isLocked(PxDbObjectId layerId) {
        PxDbLayerTableRecord* layer = nullptr;
        if (pxdbOpenObject(layer, layerId, PxDb::kForRead) != Vstl::eOk)
            return false;
        const bool locked = layer->isLocked();
        layer->close();
        return locked;
    }

    // Keyed by layer and kept only for one selection, so a later change of a lock is seen by the
    // next command.
    std::unordered_map<PxDbObjectId, bool> locked_;
};

} // namespace

VstlIdList vstlSelectObjectsToChange() {
    VstlIdList ids = vstlSelectObjects();
    LockedLayers layers;
    // Objects on locked layers are dropped and counted in one pass; the result may be empty, which
    // callers treat as nothing selected.
    const size_t locked = std::erase_if(ids, [&](PxDbObjectId id) { return layers.holds(id); });
    if (locked != 0)
        pxutPrintf("\n%zu object%s on a locked layer.", locked, locked == 1 ? " was" : "s were");
    return ids;
}

PxDbObjectId vstlFindBlock(const PxDbDatabase* database, const std::string& name) {
    PxDbBlockTable* table = nullptr;
    PxDbObjectId id;
    if (database == nullptr || database->getBlockTable(table, PxDb::kForRead) != Vstl::eOk)
        return id;
    // A failed lookup gives the null id, whatever getAt left in it.
    if (table->getAt(name.c_str(), id) != Vstl::eOk)
        id = PxDbObjectId();
    table->close();
    return id;
}
