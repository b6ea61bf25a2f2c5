#include "PxDbFace.h"

#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/other/VstlQuadPoints.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbFace, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "3DFACE", nullptr)

PxDbFace::PxDbFace(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2)
    : vertices_{point0, point1, point2, point2} {}

// The flags arrive as "visible" but are stored inverted, so a mask of 0 shows all four edges.
// Visible, hidden, visible, hidden gives 0 | 2 | 0 | 8 = 10.
PxDbFace::PxDbFace(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2,
                   const PxGePoint3d& point3, bool edge1Visible, bool edge2Visible,
                   bool edge3Visible, bool edge4Visible)
    : vertices_{point0, point1, point2, point3},
      invisibleEdges_(static_cast<std::int16_t>((edge1Visible ? 0 : 1) | (edge2Visible ? 0 : 2) |
                                                (edge3Visible ? 0 : 4) | (edge4Visible ? 0 : 8))) {}

Vstl::ErrorStatus PxDbFace::getVertexAt(int index, PxGePoint3d& point) const {
    // An index outside 0 to 3 returns before the output is assigned, so the caller's point keeps
    // its old value.
    if (index < 0 || index > 3)
        return Vstl::eInvalidIndex;
    point = vertices_[static_cast<std::size_t>(index)];
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::setVertexAt(int index, const PxGePoint3d& point) {
    if (index < 0 || index > 3)
        return Vstl::eInvalidIndex;
    // The index is tested before write access is requested, so a bad index returns without
    // touching the object.
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vertices_[static_cast<std::size_t>(index)] = point;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::isEdgeVisibleAt(int index, bool& visible) const {
    if (index < 0 || index > 3)
        return Vstl::eInvalidIndex;
    visible = (invisibleEdges_ & (1 << index)) == 0;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::makeEdgeVisibleAt(int index) {
    if (index < 0 || index > 3)
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Clears one bit and keeps the others: with mask 10, index 1 gives 10 & ~2 = 8. The operators
    // work on int, hence the cast back to 16 bits.
    invisibleEdges_ = static_cast<std::int16_t>(invisibleEdges_ & ~(1 << index));
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::makeEdgeInvisibleAt(int index) {
    if (index < 0 || index > 3)
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Setting a bit that is already set changes nothing in the mask, but the graphics change is
    // still recorded.
    invisibleEdges_ = static_cast<std::int16_t>(invisibleEdges_ | (1 << index));
    recordGraphicsModified();
    return Vstl::eOk;
}

bool PxDbFace::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // The modulo closes the outline: for i = 3 the end point is corner (3 + 1) % 4 = 0.
        const PxGePoint3d edge[2] = {vertices_[i], vertices_[(i + 1) % vertices_.size()]};
        // Zero-length edges are skipped as well as hidden ones; in a triangle this drops edge 2,
        // which joins the two coinciding corners.
        if ((invisibleEdges_ & (1 << i)) != 0 || edge[0].isEqualTo(edge[1]))
            continue;
        if (geometry.polyline(2, edge))
            return true;
    }
    return true;
}

Vstl::ErrorStatus PxDbFace::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlPointsExtents({vertices_.begin(), vertices_.end()});
    return Vstl::eOk;
}

// Needs no uniform-scale check, since a face holds only points and no length or angle that uneven
// scaling would falsify. The edge mask belongs to corner indices and is left alone.
Vstl::ErrorStatus PxDbFace::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vstlTransformQuad(vertices_, transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                          PxIntArray&) const {
    vstlQuadGrips(vertices_, gripPoints);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::moveGripPointsAt(const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return vstlMoveQuadPoints(vertices_, indices, offset);
}

// Yields the same points as getGripPoints through the same helper, which is why
// moveStretchPointsAt can pass its indices straight to moveGripPointsAt.
Vstl::ErrorStatus PxDbFace::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    vstlQuadGrips(vertices_, stretchPoints);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFace::moveStretchPointsAt(const PxIntArray& indices,
                                                const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbFace::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                           const PxGePoint3d&, const PxGeMatrix3d&,
                                           PxGePoint3dArray& snapPoints, PxIntArray&) const {
    vstlQuadOsnaps(vertices_, kVstlFaceOrder, mode, snapPoints);
    return Vstl::eOk;
}

void PxDbFace::list() const {
    PxDbEntity::list();
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        pxutPrintf("\n  point %d  X=%s  Y=%s  Z=%s%s", static_cast<int>(i) + 1,
                   vstlListDistance(vertices_[i].x).c_str(),
                   vstlListDistance(vertices_[i].y).c_str(),
                   vstlListDistance(vertices_[i].z).c_str(),
                   (invisibleEdges_ & (1 << i)) != 0 ? "  (invisible edge)" : "");
}

Vstl::ErrorStatus PxDbFace::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    vstlDwgOutQuad(filer, vertices_);
    filer->writeInt16(invisibleEdges_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFace::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    // Must read in the order dwgOutFields writes, corners and then mask, because the values carry
    // no tags here.
    vstlDwgInQuad(filer, vertices_);
    filer->readInt16(&invisibleEdges_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFace::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbFace");
    vstlDxfOutQuad(filer, vertices_);
    filer->writeInt16(70, invisibleEdges_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFace::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbFace", [this](const PxResBuf& item) {
        // Group 70 is the mask; other items are offered to the corner reader, whose result tells
        // whether the item was taken.
        if (item.restype == 70)
            return vstlDxfIn(item, invisibleEdges_);
        return vstlDxfInQuadPoint(item, vertices_);
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbFace)

Vstl::ErrorStatus PxDbFace::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    planarity = PxDb::kNonPlanar;
    // The plane of the first three corners that span one; the fourth must lie in it.
    const PxGePoint3d* v = vertices_.data();
    const int corners[4][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
    for (const auto& c : corners) {
        const PxGeVector3d n = (v[c[1]] - v[c[0]]).crossProduct(v[c[2]] - v[c[0]]);
        if (n.isZeroLength())
            continue;
        plane.set(v[c[0]], PxGeVector3d(n).normalize());
        for (int i = 0; i < 4; ++i) {
            if (!plane.isOn(v[i]))
                return Vstl::eNotPlanar;
        }
        planarity = PxDb::kPlanar;
        return Vstl::eOk;
    }
    // All four corners on one line (or one point): every plane through it holds the face.
    const PxGeVector3d along = v[1] - v[0];
    plane.set(v[0], (along.isZeroLength() ? PxGeVector3d::kXAxis : along).perpVector().normalize());
    planarity = PxDb::kLinear;
    return Vstl::eOk;
}
