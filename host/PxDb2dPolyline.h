// The 2D polyline: a complex entity whose vertices are PxDb2dVertex entities it owns, in the
// plane of its normal at its elevation; simple, curve-fit or spline-fit.
#pragma once

#include "PxDbCurve.h"
#include "PxDbObjectIterator.h"
#include "PxDbVertex.h"

#include <functional>
#include <memory>

class PxDbPolyline;

namespace PxDb {
enum Poly2dType {
    k2dSimplePoly = 0,
    k2dFitCurvePoly = 1,
    k2dQuadSplinePoly = 2,
    k2dCubicSplinePoly = 3,
};
} // namespace PxDb

// Parameters: as the lightweight polyline's for simple and curve-fit polylines (vertex i at
// i); those of the B-spline of the control vertices for the spline kinds.
class PxDb2dPolyline : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDb2dPolyline)

    PxDb2dPolyline();
    // Vertices at the points (their x and y; z is the elevation), with the bulges when given.
    PxDb2dPolyline(PxDb::Poly2dType type, const PxGePoint3dArray& vertices, double elevation = 0.0,
                   bool closed = false, double defStartWidth = 0.0, double defEndWidth = 0.0,
                   const PxGeDoubleArray* bulges = nullptr);
    ~PxDb2dPolyline() override;

    PxDb::Poly2dType polyType() const;
    Vstl::ErrorStatus setPolyType(PxDb::Poly2dType type);
    Vstl::ErrorStatus appendVertex(PxDbObjectId& id, PxDb2dVertex* vertex);
    Vstl::ErrorStatus appendVertex(PxDb2dVertex* vertex);
    // A new iterator over the vertex ids, which the caller deletes.
    PxDbObjectIterator* vertexIterator() const;
    // The vertex's position in world coordinates.
    PxGePoint3d vertexPosition(const PxDb2dVertex& vertex) const;

    double defaultStartWidth() const;
    double defaultEndWidth() const;
    Vstl::ErrorStatus setDefaultStartWidth(double width);
    Vstl::ErrorStatus setDefaultEndWidth(double width);
    bool isLinetypeGenerationOn() const;
    Vstl::ErrorStatus setLinetypeGenerationOn();
    Vstl::ErrorStatus setLinetypeGenerationOff();
    double elevation() const;
    Vstl::ErrorStatus setElevation(double elevation);
    double thickness() const;
    Vstl::ErrorStatus setThickness(double thickness);
    PxGeVector3d normal() const;
    Vstl::ErrorStatus setNormal(const PxGeVector3d& normal);
    Vstl::ErrorStatus makeClosed();
    Vstl::ErrorStatus makeOpen();

    bool isClosed() const override;
    Vstl::ErrorStatus extend(double newParam) override;
    Vstl::ErrorStatus extend(bool extendStart, const PxGePoint3d& toPoint) override;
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
    PxGeVector3d curveNormal() const override { return normal_; }
    bool canTransformBy(const PxGeMatrix3d& transform) const override;
    double toGeParam(double param) const override;
    double fromGeParam(double geParam) const override;
    double geParamRate(double param) const override;
    std::unique_ptr<PxGeCurve3d> makeExtendedGeCurve() const override;
    void listFields() const override;
    void subClose() override;

private:
    bool isSplineFit() const;
    // The lightweight polyline of the vertices that carry the shape (simple and fit kinds).
    std::unique_ptr<PxDbPolyline> flatten() const;
    // Extends the flat form with the call and moves the vertices to its new ends.
    Vstl::ErrorStatus extendAs(const std::function<Vstl::ErrorStatus(PxDbPolyline&)>& extendFlat);

    // The vertices it owns; defined with the members.
    class Vertices;
    std::unique_ptr<Vertices> vertices_;
    PxDb::Poly2dType polyType_ = PxDb::k2dSimplePoly;
    bool closed_ = false;
    bool linetypeGeneration_ = false;
    double defaultStartWidth_ = 0.0;
    double defaultEndWidth_ = 0.0;
    double elevation_ = 0.0;
    double thickness_ = 0.0;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    mutable std::unique_ptr<PxDbPolyline> flat_;
};
