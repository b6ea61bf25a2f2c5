// The commands that change selected objects: ERASE, MOVE, COPY, ROTATE, SCALE, MIRROR, and
// the ones that only select or show them: SELECT, PSELECT, LIST.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "PxGePlane.h"
#include "PxUtPrintf.h"
#include "ed/VstlDragSequence.h"
#include "ed/VstlHostRequests.h"
#include "ed/commands/VstlCommandSupport.h"
#include "ed/commands/VstlCommandTransaction.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Transforms every selected entity in place, all in one transaction; the count of those that
// refused (an entity refuses before it changes).
int transformAll(const VstlIdList& ids, const PxGeMatrix3d& transform) {
    // Objects obtained through the transaction are not closed one by one here. It ends on return,
    // before the callers print their report.
    VstlCommandTransaction transaction(vstlCurrentDatabase());
    int refused = 0;
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        // The order of the tests matters: the finite check comes before transformBy(), so an
        // entity whose coordinates would overflow is counted while still unchanged. Each entity
        // counts once at most, whichever test fails.
        if (transaction.getObject(entity, id, PxDb::kForWrite) != Vstl::eOk ||
            !vstlTransformStaysFinite(entity, transform) ||
            entity->transformBy(transform) != Vstl::eOk)
            ++refused;
    }
    return refused;
}

// Deep-clones the entities of one block back into it in the Copy context and moves the
// copies into place; the count of those that could not be copied.
int copyInto(VstlCommandTransaction& transaction, PxDbDatabase* database, PxDbObjectId blockId,
             PxDbObjectIdArray& ids, const PxGeMatrix3d& transform) {
    PxDbIdMapping map;
    // The context has to be set before the clone, which reads it from the map.
    map.setDeepCloneContext(PxDb::kDcCopy);
    // When the clone fails as a whole, every entity of the block counts as refused.
    if (database->deepCloneObjects(ids, blockId, map) != Vstl::eOk)
        return ids.length();
    int refused = 0;
    for (const PxDbObjectId& id : ids) {
        // The pair is a lookup key: it goes in with the source id, and compute() fills in the id
        // of the copy. An entry that is mapped but not cloned has no copy of its own, so it counts
        // as refused.
        PxDbIdPair pair(id, PxDbObjectId::kNull, false);
        PxDbEntity* copy = nullptr;
        if (!map.compute(pair) || !pair.isCloned() ||
            transaction.getObject(copy, pair.value(), PxDb::kForWrite) != Vstl::eOk) {
            ++refused;
            continue;
        }
        // A copy that cannot take the transformation is not left at the original's place.
        if (!vstlTransformStaysFinite(copy, transform) ||
            copy->transformBy(transform) != Vstl::eOk) {
            ++refused;
            // The clone has already put the copy into the block, so refusing it means erasing it
            // again.
            copy->erase();
        }
    }
    return refused;
}

// Adds a transformed copy of every entity to the block it is in, in the command's transaction;
// the count that refused.
int copyAll(VstlCommandTransaction& transaction, const VstlIdList& ids,
            const PxGeMatrix3d& transform) {
    int refused = 0;
    // Entities of one block are copied in one clone, so references between them follow.
    std::vector<std::pair<PxDbObjectId, PxDbObjectIdArray>> byBlock;
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (transaction.getObject(entity, id, PxDb::kForRead) != Vstl::eOk) {
            ++refused;
            continue;
        }
        const PxDbObjectId blockId = entity->blockId();
        // A linear search that keeps the blocks in the order they first appear. With a and b in
        // block X and c in block Y it builds two groups, X with a, b and Y with c, and so two
        // clones.
        auto group = std::find_if(byBlock.begin(), byBlock.end(),
                                  [&](const auto& entry) { return entry.first == blockId; });
        // insert() may move the vector's storage, so the iterator it returns replaces the old one
        // before it is used.
        if (group == byBlock.end())
            group = byBlock.insert(byBlock.end(), {blockId, PxDbObjectIdArray()});
        group->second.append(id);
    }
    // Adds the refusals of each block to the entities that did not open above, so one number
    // covers both.
    for (auto& [blockId, blockIds] : byBlock)
        refused += copyInto(transaction, blockId.database(), blockId, blockIds, transform);
    return refused;
}

void erase() {
    VstlIdList ids = vstlSelectObjectsToChange();
    if (ids.empty())
        return;
    int refused = 0;
    {
        // The inner scope ends the transaction before the result is reported.
        VstlCommandTransaction transaction(vstlCurrentDatabase());
        for (PxDbObjectId id : ids) {
            PxDbEntity* entity = nullptr;
            if (transaction.getObject(entity, id, PxDb::kForWrite) != Vstl::eOk ||
                entity->erase() != Vstl::eOk)
                ++refused;
        }
    }
    vstlReportRefused(refused, "erased");
}

// The objects a command works on and the base point it works from; nothing when either
// question goes unanswered.
std::optional<PxGePoint3d> selectWithBasePoint(VstlIdList& ids) {
    // An empty selection and a missing base point both come back as nothing, so the callers test
    // only the point before they use ids.
    ids = vstlSelectObjectsToChange();
    if (ids.empty())
        return std::nullopt;
    return vstlAskPoint("\nSpecify base point: ");
}

// The second point, while the objects are dragged from the base point.
std::optional<PxGePoint3d> askDraggedPoint(const char* prompt, const PxGePoint3d& base,
                                           const VstlIdList& ids) {
    // Must exist before the question is asked, so that the objects follow the cursor during it.
    // The drag works in world coordinates, while the question takes its base in those of the UCS.
    VstlDragSequence drag(prompt, VstlDragSequence::Motion::kMove, vstlToWorld(base), ids);
    std::optional<PxGePoint3d> second = vstlAskPoint(prompt, &base);
    // Without a point end() is not called, and the sequence simply goes out of scope.
    if (second)
        drag.end(PxEd::kNormal, vstlToWorld(*second));
    return second;
}

void move() {
    VstlIdList ids;
    std::optional<PxGePoint3d> base = selectWithBasePoint(ids);
    if (!base)
        return;
    std::optional<PxGePoint3d> second = askDraggedPoint("\nSpecify second point: ", *base, ids);
    if (!second)
        return;
    // Both points are converted before subtracting, because entities are transformed in world
    // coordinates. In a UCS whose X axis lies along world Y, going from (0,0) to (5,0) gives the
    // offset (0,5,0).
    const PxGeVector3d offset = vstlToWorld(*second) - vstlToWorld(*base);
    vstlReportRefused(transformAll(ids, PxGeMatrix3d::translation(offset)), "moved");
}

void copy() {
    VstlIdList ids;
    std::optional<PxGePoint3d> base = selectWithBasePoint(ids);
    if (!base)
        return;
    const char* prompt = "\nSpecify second point: ";
    // Each pass copies the original objects from the same base point, so offsets do not add up:
    // from (0,0), the answers (10,0) and (20,0) put copies at 10 and 20, not at 30.
    while (std::optional<PxGePoint3d> second = askDraggedPoint(prompt, *base, ids)) {
        const PxGeVector3d offset = vstlToWorld(*second) - vstlToWorld(*base);
        // One transaction for each pass, ended before the next question, so no transaction is open
        // while the user is choosing a point.
        VstlCommandTransaction transaction(vstlCurrentDatabase());
        vstlReportRefused(copyAll(transaction, ids, PxGeMatrix3d::translation(offset)), "copied");
        prompt = "\nSpecify second point or <exit>: ";
    }
}

void rotate() {
    VstlIdList ids;
    std::optional<PxGePoint3d> base = selectWithBasePoint(ids);
    if (!base)
        return;
    // The angle is asked for from the UCS point, while the drag and the rotation use the same
    // point in world coordinates.
    PxPoint from = {base->x, base->y, base->z};
    double angle = 0.0;
    VstlDragSequence drag("\nSpecify rotation angle: ", VstlDragSequence::Motion::kRotate,
                          vstlToWorld(*base), ids);
    const int status = pxedGetAngle(from, "\nSpecify rotation angle: ", &angle);
    // Ends the drag for every reply, including a cancel, before the early return. The answer is an
    // angle and not a point, so the base point is passed.
    drag.end(status, vstlToWorld(*base));
    if (status != PxEd::kNormal)
        return;
    // The axis stands on the UCS's XY plane, so objects turn within the plane the user is working
    // in.
    const PxGeMatrix3d turn = PxGeMatrix3d::rotation(angle, vstlUcsNormal(), vstlToWorld(*base));
    vstlReportRefused(transformAll(ids, turn), "rotated");
}

void scale() {
    VstlIdList ids;
    std::optional<PxGePoint3d> base = selectWithBasePoint(ids);
    if (!base)
        return;
    PxPoint from = {base->x, base->y, base->z};
    double factor = 0.0;
    VstlDragSequence drag("\nSpecify scale factor: ", VstlDragSequence::Motion::kScale,
                          vstlToWorld(*base), ids);
    // There is no default factor, so an empty answer is not accepted. The setting holds for the
    // next input call only and must stay directly before it.
    pxedInitGet(PxEd::kInitNoNull, nullptr);
    const int status = vstlGetScaleFactor(from, "\nSpecify scale factor: ", &factor);
    drag.end(status, vstlToWorld(*base));
    if (status != PxEd::kNormal)
        return;
    // The base point stays fixed: with the base at x = 2 and factor 2, a point at x = 5 goes to 2
    // + 2 * 3 = 8.
    vstlReportRefused(transformAll(ids, PxGeMatrix3d::scaling(factor, vstlToWorld(*base))),
                      "scaled");
}

// Shares the caller's transaction, so the erasing and the copying before it belong together.
// Entities that do not open are passed over.
void eraseAll(VstlCommandTransaction& transaction, const VstlIdList& ids) {
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (transaction.getObject(entity, id, PxDb::kForWrite) == Vstl::eOk)
            entity->erase();
    }
}

void mirror() {
    VstlIdList ids = vstlSelectObjectsToChange();
    if (ids.empty())
        return;
    std::optional<PxGePoint3d> first = vstlAskPoint("\nSpecify first point of mirror line: ");
    if (!first)
        return;
    std::optional<PxGePoint3d> second =
        vstlAskPoint("\nSpecify second point of mirror line: ", &*first);
    if (!second)
        return;
    // Equal points would give a zero vector below, and no plane normal can be made from that.
    if ((*second - *first).length() == 0.0) {
        pxutPrintf("\nThe mirror line needs two different points.");
        return;
    }
    char answer[16] = "No";
    pxedInitGet(0, "Yes No");
    int reply = pxedGetKword("\nErase source objects? [Yes/No] <No>: ", answer, sizeof answer);
    // A cancel leaves before anything has changed. ENTER is let through and keeps the source
    // objects.
    if (reply == PxEd::kCancel)
        return;
    // The mirror plane stands on the UCS's XY plane through the mirror line.
    const PxGePoint3d from = vstlToWorld(*first);
    const PxGeVector3d along = vstlToWorld(*second) - from;
    // The plane's normal is perpendicular to both the line and the UCS normal. A line along X with
    // the normal (0,0,1) gives (0,-1,0), so (2,3,0) is mirrored to (2,-3,0).
    PxGeMatrix3d transform =
        PxGeMatrix3d::mirroring(PxGePlane(from, along.crossProduct(vstlUcsNormal()).normal()));
    VstlCommandTransaction transaction(vstlCurrentDatabase());
    // The copies must be made first, as the clone needs the source objects that may be erased
    // next.
    vstlReportRefused(copyAll(transaction, ids, transform), "mirrored");
    if (reply == PxEd::kNormal && std::string(answer) == "Yes")
        eraseAll(transaction, ids);
}

// The selection becomes the previous set, for the next command's "P".
void select() {
    vstlSelectObjects(false);
}

void pselect() {
    VstlIdList ids = vstlSelectObjects(false);
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    // Handed over even when nothing was selected; only the message is left out then.
    vstlSelectionSets().setPickFirst(database, ids);
    if (!ids.empty())
        pxutPrintf("\n%zu object%s in the pick-first set.", ids.size(), ids.size() == 1 ? "" : "s");
}

void list() {
    VstlIdList ids = vstlSelectObjects();
    if (ids.empty())
        return;
    VstlCommandTransaction transaction(vstlCurrentDatabase());
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (transaction.getObject(entity, id, PxDb::kForRead) == Vstl::eOk)
            entity->list();
    }
}

// The pick-set flag lets a command work on objects that were selected before it started.
constexpr int kModify = PxRx::kCmdModal | PxRx::kCmdUsePickSet;

// SELECT and PSELECT go without the pick-set flag, since they make selections of their own. LIST
// adds the read lock because it only reads.
const VstlHostCommandEntry kModifyCommands[] = {
    {"ERASE", kModify, erase},
    {"MOVE", kModify, move},
    {"COPY", kModify, copy},
    {"ROTATE", kModify, rotate},
    {"SCALE", kModify, scale},
    {"MIRROR", kModify, mirror},
    {"SELECT", PxRx::kCmdModal, select},
    {"PSELECT", PxRx::kCmdModal, pselect},
    {"LIST", kModify | PxRx::kCmdDocReadLock, list},
};

} // namespace

void vstlRegisterModifyCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kModifyCommands, std::size(kModifyCommands));
}

// Makes one copy of every entity for each transform, all in one transaction. The copies come from
// the given ids and never from earlier copies, so the transforms do not build on each other. The
// result counts refusals over all passes: 3 entities and 4 transforms can give up to 12, and an
// empty list of transforms gives 0.
int vstlCopyObjects(const VstlIdList& ids, const std::vector<PxGeMatrix3d>& transforms) {
    VstlCommandTransaction transaction(vstlCurrentDatabase());
    int refused = 0;
    for (const PxGeMatrix3d& transform : transforms)
        refused += copyAll(transaction, ids, transform);
    return refused;
}
