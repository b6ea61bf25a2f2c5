// The multiline: parallel lines (the elements of its multiline style) along a chain of
// vertices, joined with mitres at the inner vertices and closed with caps at the ends.
#pragma once

#include "PxDbEntity.h"

#include <vector>

namespace Mline {
// Which line of the multiline runs through its vertices: the element of the largest offset,
// the zero offset, or the element of the smallest offset.
enum MlineJustification {
    kTop = 0,
    kZero = 1,
    kBottom = 2,
};
} // namespace Mline

class PxDbMline : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbMline)

    PxDbMline() = default;

    // A multiline style of the MLINESTYLE dictionary. A multiline without one has the
    // drawing's "Standard" style (none outside a drawing).
    PxDbObjectId style() const;
    Vstl::ErrorStatus setStyle(const PxDbObjectId& styleId);
    Mline::MlineJustification justification() const;
    Vstl::ErrorStatus setJustification(Mline::MlineJustification justification);
    // Multiplies the style's offsets; a negative scale turns the multiline over.
    double scale() const;
    Vstl::ErrorStatus setScale(double scale);
    PxGeVector3d normal() const;
    // eInvalidInput for a zero vector; stored as a unit vector.
    Vstl::ErrorStatus setNormal(const PxGeVector3d& normal);
    bool closedMline() const;
    Vstl::ErrorStatus setClosedMline(bool closed);
    bool supressStartCaps() const;
    Vstl::ErrorStatus setSupressStartCaps(bool supress);
    bool supressEndCaps() const;
    Vstl::ErrorStatus setSupressEndCaps(bool supress);

    int numVertices() const;
    // Appends a vertex; eInvalidInput when it repeats the last one.
    Vstl::ErrorStatus appendSeg(const PxGePoint3d& point);
    // Removes the last vertex and answers it; eInvalidIndex when there is none.
    Vstl::ErrorStatus removeLastSeg(PxGePoint3d& lastPoint);
    // eInvalidIndex for an index out of range, eInvalidInput when the point would repeat a
    // neighbour.
    Vstl::ErrorStatus moveVertexAt(int index, const PxGePoint3d& point);
    // The origin for an index out of range.
    PxGePoint3d vertexAt(int index) const;
    // The unit direction of the segment that starts at the vertex (at the last vertex of an
    // open multiline, that of the segment ending there).
    PxGeVector3d axisAt(int index) const;
    // The unit direction from the vertex along which the elements' points at that vertex
    // lie: the bisector at an inner vertex, the cap direction at an open end.
    PxGeVector3d miterAt(int index) const;
    // Per element of the style, in the style's order, the element's parameters at the vertex:
    // the signed distance along the mitre from the vertex to the element's point.
    Vstl::ErrorStatus getParametersAt(int index, PxArray<PxDoubleArray>& params) const;
    // The element's point at the vertex.
    Vstl::ErrorStatus getElementPointAt(int index, int element, PxGePoint3d& point) const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Any transformation that keeps shapes (uniform scale, rotation, mirror, move).
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // One grip per vertex.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // End: the ends of every drawn line; mid: their middles.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // The intersections of the drawn lines with the other entity.
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    PxGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    // One line per element segment and cap.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // The lines as the style and the fields make them; defined with the members.
    class Geometry;
    Vstl::ErrorStatus edit();

    PxDbObjectId style_;
    Mline::MlineJustification justification_ = Mline::kTop;
    double scale_ = 1.0;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    bool closed_ = false;
    bool supressStartCaps_ = false;
    bool supressEndCaps_ = false;
    std::vector<PxGePoint3d> vertices_;
};
