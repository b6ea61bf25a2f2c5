/*
 * Works out extents, snap points and the outline from a list of corners taken as a closed ring,
 * and tests whether two sides span an area.
 */
#include "db/entities/frames/VstlFrameCorners.h"

#include "PxGiWorldGeometry.h"

PxDbExtents vstlCornersExtents(const std::vector<PxGePoint3d>& corners) {
    PxDbExtents extents;
    for (const PxGePoint3d& corner : corners)
        extents.addPoint(corner);
    return extents;
}

void vstlCornerSnaps(const std::vector<PxGePoint3d>& corners, PxDb::OsnapMode mode,
                     PxGePoint3dArray& snapPoints) {
    const std::size_t count = corners.size();
    if (count == 0)
        return;
    if (mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& corner : corners)
            snapPoints.append(corner);
    } else if (mode == PxDb::kOsModeMid) {
        // The remainder closes the ring: with 4 corners, the last side runs from corner 3 to
        // corner 0.
        for (std::size_t i = 0; i < count; ++i)
            snapPoints.append(corners[i] + (corners[(i + 1) % count] - corners[i]) / 2.0);
    } else if (mode == PxDb::kOsModeCen) {
        // The centre is the average of the corners, summed as vectors because points cannot be
        // added.
        PxGeVector3d sum;
        for (const PxGePoint3d& corner : corners)
            sum += corner - PxGePoint3d::kOrigin;
        snapPoints.append(PxGePoint3d::kOrigin + sum / static_cast<double>(count));
    }
}

bool vstlDrawOutline(PxGiWorldGeometry& geometry, const std::vector<PxGePoint3d>& corners) {
    // Copied so the first corner can be repeated at the end: 4 corners give 5 points.
    std::vector<PxGePoint3d> outline = corners;
    if (outline.empty())
        return false;
    outline.push_back(outline.front());
    return geometry.polyline(static_cast<std::uint32_t>(outline.size()), outline.data());
}

// The cross product is zero for parallel sides.
bool vstlSpansArea(const PxGeVector3d& u, const PxGeVector3d& v) {
    return !u.isZeroLength() && !v.isZeroLength() && !u.crossProduct(v).isZeroLength();
}
