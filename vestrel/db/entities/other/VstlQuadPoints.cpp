/*
 * Holds the geometry and filing steps for a shape of four stored points. The drawn order is passed
 * in separately as a list of indices, so storage order and outline order can differ. Outline and
 * snaps follow the drawn order and drop repeated points; grips, moves and filing follow storage
 * order and keep all four.
 */
#include "db/entities/other/VstlQuadPoints.h"

#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

std::vector<PxGePoint3d> vstlQuadOutline(const VstlQuad& quad, const VstlQuadOrder& order) {
    std::vector<PxGePoint3d> outline;
    for (int index : order) {
        const PxGePoint3d& point = quad[static_cast<std::size_t>(index)];
        // Only neighbours in drawn order are compared. With order 0, 1, 3, 2 and points 2 and 3
        // equal, three corners remain.
        if (outline.empty() || !point.isEqualTo(outline.back()))
            outline.push_back(point);
    }
    // The closing side is implied, so a last point equal to the first is dropped; the size test
    // keeps the one point left when all four coincide.
    if (outline.size() > 1 && outline.back().isEqualTo(outline.front()))
        outline.pop_back();
    return outline;
}

void vstlQuadOsnaps(const VstlQuad& quad, const VstlQuadOrder& order, PxDb::OsnapMode mode,
                    PxGePoint3dArray& snapPoints) {
    const std::vector<PxGePoint3d> outline = vstlQuadOutline(quad, order);
    if (mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& point : outline)
            snapPoints.append(point);
    } else if (mode == PxDb::kOsModeMid && outline.size() > 1) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const PxGePoint3d& from = outline[i];
            // The modulo pairs the last corner with the first, which gives the closing side its
            // midpoint too.
            const PxGePoint3d& to = outline[(i + 1) % outline.size()];
            snapPoints.append(from + (to - from) / 2.0);
        }
    }
}

void vstlQuadGrips(const VstlQuad& quad, PxGePoint3dArray& grips) {
    for (const PxGePoint3d& point : quad)
        grips.append(point);
}

Vstl::ErrorStatus vstlMoveQuadPoints(VstlQuad& quad, const PxIntArray& indices,
                                     const PxGeVector3d& offset) {
    return vstlMovePointsAt({&quad[0], &quad[1], &quad[2], &quad[3]}, indices, offset);
}

void vstlTransformQuad(VstlQuad& quad, const PxGeMatrix3d& transform) {
    for (PxGePoint3d& point : quad)
        point.transformBy(transform);
}

void vstlDwgOutQuad(PxDbDwgFiler* filer, const VstlQuad& quad) {
    for (const PxGePoint3d& point : quad)
        filer->writePoint3d(point);
}

void vstlDwgInQuad(PxDbDwgFiler* filer, VstlQuad& quad) {
    for (PxGePoint3d& point : quad)
        filer->readPoint3d(&point);
}

void vstlDxfOutQuad(PxDbDxfFiler* filer, const VstlQuad& quad) {
    // Points 0 to 3 go out under codes 10 to 13, the mapping vstlDxfInQuadPoint reverses: code 12
    // fills point 2.
    for (std::size_t i = 0; i < quad.size(); ++i)
        filer->writePoint3d(10 + static_cast<int>(i), quad[i]);
}

bool vstlDxfInQuadPoint(const PxResBuf& item, VstlQuad& quad) {
    if (item.restype < 10 || item.restype > 13)
        return false;
    return vstlDxfIn(item, quad[static_cast<std::size_t>(item.restype - 10)]);
}
