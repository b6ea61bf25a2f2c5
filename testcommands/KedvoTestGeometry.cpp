/*
 * Asks picked entities for their extents, intersections, grip points, stretch points and snap
 * points, then prints the answers and shows them in the drawing. Points are shown with markers,
 * while extents become a box of faces in an anonymous block that is inserted around the entity.
 * The commands repeat until a pick or question is not answered, and close an entity before the
 * next round. A failed query is reported and does not end the command.
 */
#include "testcommands/KedvoTestGeometry.h"

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbFace.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "testcommands/KedvoTestMarkers.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"

#include <cmath>

namespace {

// The colours tell apart the kinds of points; stretch and snap points share 1, as they come from
// different commands.
constexpr int kIntersectionColor = 3;
constexpr int kGripColor = 2;
constexpr int kStretchColor = 1;
constexpr int kSnapColor = 1;

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// One corner of the box: each coordinate from lo or hi as the mask's bits say (x 4, y 2, z 1).
PxGePoint3d corner(const PxGePoint3d& lo, const PxGePoint3d& hi, int mask) {
    // With mask 0b110 the bits for x and y are set and the one for z is not, which gives (hi.x,
    // hi.y, lo.z).
    return PxGePoint3d((mask & 4) != 0 ? hi.x : lo.x, (mask & 2) != 0 ? hi.y : lo.y,
                       (mask & 1) != 0 ? hi.z : lo.z);
}

// The six faces of the box, as corner masks (x y z: 0 lo, 1 hi).
const int kBoxFaces[6][4] = {
    {0b000, 0b100, 0b110, 0b010}, // bottom
    {0b001, 0b101, 0b111, 0b011}, // top
    {0b000, 0b100, 0b101, 0b001}, // front
    {0b100, 0b110, 0b111, 0b101}, // right
    {0b110, 0b010, 0b011, 0b111}, // back
    {0b010, 0b000, 0b001, 0b011}, // left
};

void appendBoxFaces(PxDbBlockTableRecord* block, const PxGePoint3d& lo, const PxGePoint3d& hi) {
    // Neighbouring masks in a row of kBoxFaces, the last and first included, differ in one bit, so
    // the corners run around the face. Bottom goes 000, 100, 110, 010; swapping two of them would
    // make the outline cross itself.
    for (const auto& face : kBoxFaces) {
        auto* entity = new PxDbFace(corner(lo, hi, face[0]), corner(lo, hi, face[1]),
                                    corner(lo, hi, face[2]), corner(lo, hi, face[3]));
        Vstl::ErrorStatus status = block->appendPxDbEntity(entity);
        // A face the block refused is still owned here and is deleted; an accepted one is just
        // closed. One failure does not stop the remaining faces, and the block stays open for the
        // caller.
        if (status != Vstl::eOk) {
            KedvoTools::alertErrorStatus(status);
            delete entity;
        } else {
            entity->close();
        }
    }
}

void placeBlockAt(PxDbObjectId blockId, const PxGePoint3d& center) {
    auto* reference = new PxDbBlockReference();
    // Until the append succeeds nothing else owns the reference, so each early return deletes it.
    if (reference->setBlockTableRecord(blockId) != Vstl::eOk) {
        delete reference;
        return;
    }
    // The box in the block is built around the block's own zero point, so the insertion point is
    // the middle of the extents.
    reference->setPosition(center);
    reference->setDatabaseDefaults(workingDatabase());
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, workingDatabase()->currentSpaceId(), PxDb::kForWrite) != Vstl::eOk) {
        delete reference;
        return;
    }
    Vstl::ErrorStatus status = space->appendPxDbEntity(reference);
    if (status != Vstl::eOk) {
        pxutPrintf("\nERROR: could not add entity to current space (%s)",
                   vstlErrorStatusText(status));
        delete reference;
    } else {
        reference->close();
    }
    // Closed after success and failure alike, as the space was opened for write here.
    space->close();
}

// Shows the extents of one entity as a box of faces around it; false ends the command.
bool showExtents(PxDbEntity* entity) {
    PxDbExtents extents;
    Vstl::ErrorStatus status = entity->getGeomExtents(extents);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        // An entity without extents is no reason to stop, so the answer is true; false is kept for
        // a block that could not be defined.
        return true;
    }
    const PxGePoint3d& minimum = extents.minPoint();
    const PxGePoint3d& maximum = extents.maxPoint();
    PxGePoint3d center((minimum.x + maximum.x) / 2, (minimum.y + maximum.y) / 2,
                       (minimum.z + maximum.z) / 2);
    CString text;
    pxutPrintf("\nEXTMIN:    %s", KedvoText::point3dText(minimum, text));
    pxutPrintf("\nEXTMAX:    %s", KedvoText::point3dText(maximum, text));
    pxutPrintf("\nCENTER PT: %s", KedvoText::point3dText(center, text));
    // The corners are taken relative to the centre, because placeBlockAt moves the block back
    // there. Extents from (2,0,0) to (6,4,2) have the centre (4,2,1), so lo is (-2,-2,-1) and hi
    // is (2,2,1); inserted at (4,2,1) the box covers the extents again.
    PxGePoint3d lo(minimum.x - center.x, minimum.y - center.y, minimum.z - center.z);
    PxGePoint3d hi(lo.x + std::fabs(maximum.x - minimum.x), lo.y + std::fabs(maximum.y - minimum.y),
                   lo.z + std::fabs(maximum.z - minimum.z));
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    if (KedvoTools::defineAnonymousBlock(block, blockId, workingDatabase()) != Vstl::eOk)
        return false;
    appendBoxFaces(block, lo, hi);
    // The definition is complete and closed before a reference to it is made.
    block->close();
    placeBlockAt(blockId, center);
    return true;
}

// Each point as "label[index]: point", marked in the drawing.
void reportIndexedPoints(const PxGePoint3dArray& points, const char* label, int color) {
    CString text;
    // An empty array prints and marks nothing, so callers give their own message for that case.
    for (int i = 0; i < points.length(); ++i) {
        pxutPrintf("\n%s[%d]: %s", label, i, KedvoText::point3dText(points[i], text));
        kedvoMarkPoint(points[i], color);
    }
}

void reportIntersections(const PxGePoint3dArray& points) {
    CString text;
    for (const PxGePoint3d& point : points) {
        pxutPrintf("\nINTERSECT PT:  %s", KedvoText::point3dText(point, text));
        kedvoMarkPoint(point, kIntersectionColor);
    }
}

void reportSnapPoints(PxDbEntity* entity, PxDb::OsnapMode mode, const char* label,
                      const PxGePoint3d& point) {
    PxGePoint3dArray points;
    PxIntArray geomIds;
    PxGeMatrix3d view;
    view.setToIdentity();
    Vstl::ErrorStatus status = entity->getOsnapPoints(mode, 0, point, point, view, points, geomIds);
    // Printed before the status is looked at, so that an error can be matched to its snap mode.
    pxutPrintf("\nSnap Points for: %s", label);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    if (points.isEmpty())
        pxutPrintf("\nNo snap points specified!");
    reportIndexedPoints(points, "OSNAP", kSnapColor);
}

} // namespace

void kedvoTestExtents() {
    while (PxDbEntity* entity = KedvoTools::selectEntity(nullptr)) {
        // The entity stays open while its box is built and is closed before the answer is acted
        // on.
        bool goOn = showExtents(entity);
        entity->close();
        if (!goOn)
            return;
    }
}

void kedvoTestIntersect() {
    KedvoUiPrKeyWord extend("Extend objects [None/First/Second/Both]", "None First Second Both");
    if (extend.execute() != KedvoUiPrBase::kOk)
        return;
    const char* keywords[] = {"None", "First", "Second", "Both"};
    // The index of the picked keyword becomes the intersection type, so the order of the array
    // matters. "Second" fails at 0 and 1 and stops at 2; "Both" is not tested, it is what remains
    // when the loop reaches 3.
    int type = 0;
    while (type < 3 && !extend.isKeyWordPicked(keywords[type]))
        ++type;
    for (;;) {
        PxDbEntity* first = KedvoTools::selectEntity("\nSelect first entity: ");
        if (first == nullptr)
            return;
        PxDbEntity* second = KedvoTools::selectEntity("\nSelect intersecting entity: ");
        if (second == nullptr) {
            // The first entity is already open at this point and would stay open if the second
            // pick were abandoned without this.
            first->close();
            return;
        }
        PxGePoint3dArray points;
        Vstl::ErrorStatus status =
            first->intersectWith(second, static_cast<PxDb::Intersect>(type), points, 0, 0);
        if (status != Vstl::eOk)
            KedvoTools::printErrorStatus(status);
        else if (points.isEmpty())
            pxutPrintf("\nObjects do not intersect!");
        else
            reportIntersections(points);
        first->close();
        second->close();
    }
}

void kedvoTestGetGripPoints() {
    while (PxDbEntity* entity = KedvoTools::selectEntity(nullptr)) {
        PxGePoint3dArray points;
        PxIntArray osnapModes;
        PxIntArray geomIds;
        Vstl::ErrorStatus status = entity->getGripPoints(points, osnapModes, geomIds);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
        } else {
            // The three arrays are reported separately, each with its own message when empty, and
            // are not assumed to have the same length.
            if (points.isEmpty())
                pxutPrintf("\nNo grip points specified!");
            reportIndexedPoints(points, "GRIP", kGripColor);
            if (osnapModes.isEmpty())
                pxutPrintf("\nNo osnap modes specified!");
            CString text;
            for (int i = 0; i < osnapModes.length(); ++i)
                pxutPrintf("\nOSNAP MODE[%d]: %s", i,
                           KedvoText::osnapModeText(osnapModes[i], text));
            if (geomIds.isEmpty())
                pxutPrintf("\nNo geomIds specified!");
            for (int i = 0; i < geomIds.length(); ++i)
                pxutPrintf("\nGEOM ID[%d]: %d", i, geomIds[i]);
        }
        entity->close();
    }
}

void kedvoTestGetStretchPoints() {
    while (PxDbEntity* entity = KedvoTools::selectEntity(nullptr)) {
        PxGePoint3dArray points;
        Vstl::ErrorStatus status = entity->getStretchPoints(points);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
        } else {
            if (points.isEmpty())
                pxutPrintf("\nNo stretch points specified!");
            reportIndexedPoints(points, "STRETCH", kStretchColor);
        }
        entity->close();
    }
}

void kedvoTestGetOsnapPoints() {
    // One prompt is reused for the whole run; the point is asked anew for each entity.
    KedvoUiPrPoint pointPrompt("Point picked");
    while (PxDbEntity* entity = KedvoTools::selectEntity(nullptr)) {
        if (pointPrompt.execute() != KedvoUiPrBase::kOk) {
            entity->close();
            return;
        }
        PxGePoint3d point;
        // The prompt answers in user coordinates, while the snap query and the markers take world
        // coordinates.
        KedvoTools::ucsToWcsPoint(point, pointPrompt.value());
        // Two separate queries with the same point; the centre is asked even when the end mode
        // fails.
        reportSnapPoints(entity, PxDb::kOsModeEnd, "END", point);
        reportSnapPoints(entity, PxDb::kOsModeCen, "CEN", point);
        entity->close();
    }
}
