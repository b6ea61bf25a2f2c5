// The hatch's entity geometry: drawing, extents, transformation, grips, snaps, explode, list.
#include "PxDbHatch.h"

#include "PxDbLine.h"
#include "PxDbPoint.h"
#include "PxGiSubEntityTraits.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/surfaces/VstlHatchParts.h"
#include "db/entities/surfaces/VstlLoopCrossings.h"
#include "db/entities/surfaces/VstlPlaneCurves.h"

#include <cmath>

namespace {

// list() indexes these arrays directly by patternType_ and hatchStyle_, so their order must follow
// the numeric values of the enumerators.
const char* const kPatternTypeNames[] = {"User Defined", "Pre Defined", "Custom Defined"};
const char* const kStyleNames[] = {"Normal", "Outer", "Ignore"};

// The deviation grows with the loops, so curves are sampled equally finely relative to their size:
// a size of 50 allows 0.005.
double sampleDeviation(const std::vector<const VstlEdgeLoop*>& loops) {
    return 1e-4 * vstlLoopsSize(loops);
}

} // namespace

// Samples the filled loops into polygons and sends them to the shell as faces with holes, all in
// one call. Nesting comes from the depth and parent that filledLoops() gives each loop.
void PxDbHatch::drawSolid(PxGiWorldDraw* worldDraw) const {
    const std::vector<FilledLoop> filled = filledLoops();
    std::vector<const VstlEdgeLoop*> edges;
    for (const FilledLoop& loop : filled)
        edges.push_back(&loop.loop->edges);
    const double deviation = sampleDeviation(edges);
    const PxGeMatrix3d toWorld = planeMatrix();
    std::vector<std::vector<PxGePoint2d>> polygons;
    for (const FilledLoop& loop : filled)
        polygons.push_back(vstlLoopPolygon(loop.loop->edges, deviation));
    // Each loop at an even depth is a face, followed by its children as holes.
    std::vector<PxGePoint3d> vertices;
    // A positive count starts a face and a negative one a hole in it, each followed by its vertex
    // indices. A square with a triangular hole becomes 4, 0, 1, 2, 3, -3, 4, 5, 6.
    std::vector<std::int32_t> faceList;
    const auto addLoop = [&](std::size_t index, bool hole) {
        const auto size = static_cast<std::int32_t>(polygons[index].size());
        faceList.push_back(hole ? -size : size);
        for (const PxGePoint2d& point : polygons[index]) {
            // The index must be taken before the vertex is appended, while the array's size still
            // equals the position the vertex will get.
            faceList.push_back(static_cast<std::int32_t>(vertices.size()));
            vertices.push_back(toWorld * PxGePoint3d(point.x, point.y, 0.0));
        }
    };
    for (std::size_t i = 0; i < filled.size(); ++i) {
        // Loops at odd depth are written as holes of their parents below. An island inside a hole
        // has depth 2 and so starts a face of its own. Polygons under three points enclose nothing
        // and are left out.
        if (filled[i].depth % 2 != 0 || polygons[i].size() < 3)
            continue;
        addLoop(i, false);
        for (std::size_t j = 0; j < filled.size(); ++j) {
            if (filled[j].parent == static_cast<int>(i) && polygons[j].size() >= 3)
                addLoop(j, true);
        }
    }
    // With no face to draw, the traits are left untouched and no empty shell is sent.
    if (faceList.empty())
        return;
    PxGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    // The fill type is shared drawing state, so the old value is put back after the shell for
    // whatever is drawn next.
    const PxGiFillType previous = traits.fillType();
    traits.setFillType(kPxGiFillAlways);
    worldDraw->geometry().shell(static_cast<std::uint32_t>(vertices.size()), vertices.data(),
                                static_cast<std::uint32_t>(faceList.size()), faceList.data());
    traits.setFillType(previous);
}

bool PxDbHatch::worldDraw(PxGiWorldDraw* worldDraw) {
    if (isSolidFill()) {
        drawSolid(worldDraw);
        return true;
    }
    // Refreshes hatchLines_, which holds plane points in pairs, the start and end of each pattern
    // line.
    computeHatchLines(true);
    const PxGeMatrix3d toWorld = planeMatrix();
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    // Testing i + 1 keeps the pair inside the array and also holds for an empty one, where size()
    // - 1 would wrap around. Five points would give two lines.
    for (std::size_t i = 0; i + 1 < hatchLines_.size(); i += 2) {
        const PxGePoint3d points[2] = {
            toWorld * PxGePoint3d(hatchLines_[i].x, hatchLines_[i].y, 0.0),
            toWorld * PxGePoint3d(hatchLines_[i + 1].x, hatchLines_[i + 1].y, 0.0)};
        // A pair whose ends coincide is a dot of the pattern. It goes out as a point, since a
        // polyline of no length has no direction.
        if (points[0].isEqualTo(points[1]))
            geometry.pointList(1, points, &normal_);
        else
            geometry.polyline(2, points);
    }
    return true;
}

Vstl::ErrorStatus PxDbHatch::getGeomExtents(PxDbExtents& extents) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    std::vector<const VstlEdgeLoop*> loops;
    for (const auto& loop : loops_)
        loops.push_back(&loop->edges);
    // Without loops there is no box to report, and the caller's extents stay as they were.
    if (loops.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPlaneLoopsExtents(loops, planeMatrix());
    return Vstl::eOk;
}

// Splits the transformation into a new plane (normal and elevation) and a 2D mapping for
// everything stored in plane coordinates. Both checks come first, so a refused call changes
// nothing.
Vstl::ErrorStatus PxDbHatch::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Taken while normal_ and elevation_ still hold their old values, because the mapping below
    // needs the planes from before and after.
    const PxGeMatrix3d oldPlane = planeMatrix();
    PxGeVector3d normal = normal_;
    normal.transformBy(transform);
    normal.normalize();
    const PxGePoint3d origin = transform * (oldPlane * PxGePoint3d::kOrigin);
    // The elevation is the signed distance of the moved plane from the world origin along the
    // normal. If the old origin (0, 0, 2) moves by (5, 0, 3) with normal Z, the elevation is 5 and
    // the shift of 5 in X goes into the 2D mapping.
    const double elevation = normal.dotProduct(origin.asVector());
    const PxGeMatrix3d newPlane =
        PxGeMatrix3d::translation(normal * elevation) * PxGeMatrix3d::planeToWorld(normal);
    // The transformation seen in the plane's coordinates, before and after.
    const PxGeMatrix2d inPlane = (newPlane.inverse() * transform * oldPlane).convertToLocal2d();
    // A bulge's sign tells which way its arc turns, and a mirrored plane reverses that. Mirroring
    // X under an unchanged Z normal turns a bulge of 0.5 into -0.5.
    const bool mirrored = inPlane.det() < 0.0;
    for (auto& loop : loops_) {
        if (loop->isPolyline()) {
            for (PxGePoint2d& vertex : loop->vertices)
                vertex.transformBy(inPlane);
            for (double& bulge : loop->bulges)
                bulge = mirrored ? -bulge : bulge;
            // The edges of a polyline loop are derived from its vertices and bulges, so they are
            // rebuilt to keep the two forms in agreement.
            loop->edges = vstlPolylineEdges(loop->vertices, loop->bulges, true);
        } else {
            vstlTransformLoop(loop->edges, inPlane);
        }
    }
    // The angle travels as a direction, which covers rotation, mirroring and a change of plane
    // axes alike. Mirroring X turns 30 degrees into 150; atan2 ignores the length that scaling
    // gives the vector.
    PxGeVector2d direction(std::cos(patternAngle_), std::sin(patternAngle_));
    direction = inPlane * direction;
    patternAngle_ = std::atan2(direction.y, direction.x);
    originPoint_.transformBy(inPlane);
    // One factor is enough for both scale and spacing because vstlCheckUniform() has already
    // accepted the transformation.
    const double scale = transform.scale();
    patternScale_ *= scale;
    patternSpace_ *= scale;
    normal_ = normal;
    elevation_ = elevation;
    // These calls come last so that they find the loops, pattern values and plane already updated.
    patternChanged();
    followSources();
    return Vstl::eOk;
}

// Offers one grip, the middle of the world extents. A hatch without extents gives no grip but
// still reports success.
Vstl::ErrorStatus PxDbHatch::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    PxDbExtents extents;
    if (getGeomExtents(extents) == Vstl::eOk)
        gripPoints.append(extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    // Every index is checked before anything moves. Zero is the one valid index, and repeating it
    // still moves the hatch once.
    for (int index : indices) {
        if (index != 0 || loops_.empty())
            return Vstl::eInvalidIndex;
    }
    return indices.isEmpty() ? Vstl::eOk : transformBy(PxGeMatrix3d::translation(offset));
}

Vstl::ErrorStatus PxDbHatch::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    PxIntArray modes, ids;
    return getGripPoints(stretchPoints, modes, ids);
}

Vstl::ErrorStatus PxDbHatch::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbHatch::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    const PxGeMatrix3d toWorld = planeMatrix();
    for (const auto& loop : loops_)
        vstlLoopSnapPoints(loop->edges, mode, toWorld, snapPoints);
    return Vstl::eOk;
}

// A solid fill breaks up into its boundary curves, a pattern into lines and points. The new
// entities gather in a local array, so an error from the loops adds nothing to the caller's.
Vstl::ErrorStatus PxDbHatch::explode(PxArray<PxDbEntity*>& entities) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    const PxGeMatrix3d toWorld = planeMatrix();
    PxArray<PxDbEntity*> made;
    if (isSolidFill()) {
        std::vector<const VstlEdgeLoop*> loops;
        for (const auto& loop : loops_)
            loops.push_back(&loop->edges);
        if (Vstl::ErrorStatus es = vstlExplodeLoops(loops, toWorld, normal_, made); es != Vstl::eOk)
            return es;
    } else {
        computeHatchLines(true);
        for (std::size_t i = 0; i + 1 < hatchLines_.size(); i += 2) {
            const PxGePoint3d start = toWorld * PxGePoint3d(hatchLines_[i].x, hatchLines_[i].y, 0);
            const PxGePoint3d end =
                toWorld * PxGePoint3d(hatchLines_[i + 1].x, hatchLines_[i + 1].y, 0);
            // Uses the same test as worldDraw(), so dots explode into points just as they are
            // drawn.
            if (start.isEqualTo(end)) {
                auto* point = new PxDbPoint(start);
                point->setNormal(normal_);
                made.append(point);
            } else {
                auto* line = new PxDbLine(start, end);
                line->setNormal(normal_);
                made.append(line);
            }
        }
    }
    for (PxDbEntity* entity : made) {
        entity->setPropertiesFrom(this);
        entities.append(entity);
    }
    return Vstl::eOk;
}

void PxDbHatch::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Pattern: %s (%s)  Scale: %s  Angle: %s", patternName_.c_str(),
               kPatternTypeNames[patternType_], vstlListNumber(patternScale_).c_str(),
               vstlListAngle(patternAngle_).c_str());
    pxutPrintf("\n  Style: %s  Associative: %s  Loops: %d", kStyleNames[hatchStyle_],
               associative_ ? "Yes" : "No", numLoops());
    double area = 0.0;
    // The area line is left out when no area can be computed, while the rest of the listing still
    // appears.
    if (getArea(area) == Vstl::eOk)
        pxutPrintf("\n  Area: %s", vstlListNumber(area).c_str());
    pxutPrintf("\n  Elevation: %s  Normal: %s", vstlListDistance(elevation_).c_str(),
               vstlListPoint(normal_).c_str());
}
