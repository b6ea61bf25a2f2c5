// The 3D polyline: a complex entity whose vertices are PxDb3dPolylineVertex entities it owns;
// straight segments between them, or a B-spline of them.
#pragma once

#include "PxDbCurve.h"
#include "PxDbObjectIterator.h"
#include "PxDbVertex.h"

#include <memory>

namespace PxDb {
enum Poly3dType {
    k3dSimplePoly = 0,
    k3dQuadSplinePoly = 1,
    k3dCubicSplinePoly = 2,
};
} // namespace PxDb

// Parameters: vertex i at i for the simple kind; those of the B-spline for the spline kinds.
class PxDb3dPolyline : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDb3dPolyline)

    PxDb3dPolyline();
    PxDb3dPolyline(PxDb::Poly3dType type, const PxGePoint3dArray& vertices, bool closed = false);
    // Has to be defined where VstlOwnedVertices is complete, because unique_ptr deletes the holder
    // there; a defaulted body in this header would not compile for code that sees only the forward
    // declaration.
    ~PxDb3dPolyline() override;

    PxDb::Poly3dType polyType() const;
    Vstl::ErrorStatus setPolyType(PxDb::Poly3dType type);
    Vstl::ErrorStatus appendVertex(PxDbObjectId& id, PxDb3dPolylineVertex* vertex);
    Vstl::ErrorStatus appendVertex(PxDb3dPolylineVertex* vertex);
    PxDbObjectIterator* vertexIterator() const;
    Vstl::ErrorStatus makeClosed();
    Vstl::ErrorStatus makeOpen();

    bool isClosed() const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getTransformedCopy(const PxGeMatrix3d& transform,
                                         PxDbEntity*& copy) const override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    void listFields() const override;
    void subClose() override;
    double toGeParam(double param) const override;
    double fromGeParam(double geParam) const override;

private:
    // Returned by value, so changing the result moves no vertex.
    std::vector<PxGePoint3d> positions() const;

    // The vertices it owns; defined with the members.
    class Vertices;
    std::unique_ptr<Vertices> vertices_;
    PxDb::Poly3dType polyType_ = PxDb::k3dSimplePoly;
    bool closed_ = false;
    // Of the simple kind's line chain: the segment of each piece, and the segments in all.
    mutable std::vector<int> pieceSegments_;
    mutable int segments_ = 0;
};
