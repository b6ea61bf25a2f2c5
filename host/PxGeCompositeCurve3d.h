// An ordered chain of curves, each starting where the one before ends: the building block of
// polylines. Parameters are concatenated: the composite's parameter runs from its start
// through each piece's interval in turn. Lengths are summed ahead of time and closest points
// are searched through a tree of the pieces' extents, so both stay fast on long chains.
#pragma once

#include "PxGeCurve3d.h"

class PxGeCompositeCurve3d : public PxGeCurve3d {
public:
    PxGeCompositeCurve3d();
    // Takes the pieces over; the parameter starts at 0.
    explicit PxGeCompositeCurve3d(PxGeCurve3dPtrArray curves);
    PxGeCompositeCurve3d(const PxGeCompositeCurve3d& other);
    PxGeCompositeCurve3d& operator=(const PxGeCompositeCurve3d& other);
    PxGeCompositeCurve3d(PxGeCompositeCurve3d&&) noexcept;
    PxGeCompositeCurve3d& operator=(PxGeCompositeCurve3d&&) noexcept;
    ~PxGeCompositeCurve3d() override;

    PxGe::EntityId type() const override { return PxGe::kCompositeCrv3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    // All pieces or none: fails when any piece cannot take the transformation.
    bool transformBy(const PxGeMatrix3d& m) override;

    void getInterval(PxGeInterval& range) const override;
    using PxGeCurve3d::evalPoint;
    PxGePoint3d evalPoint(double param, int numDeriv,
                          PxGeVector3dArray& derivatives) const override;
    using PxGeCurve3d::closestParamTo;
    double closestParamTo(const PxGePoint3d& point,
                          const PxGeTol& tol = PxGeContext::gTol) const override;
    using PxGeCurve3d::length;
    double length(double fromParam, double toParam,
                  double tol = PxGeContext::gTol.equalPoint()) const override;
    double paramAtLength(double datumParam, double length, bool posParamDir = true,
                         double tol = PxGeContext::gTol.equalPoint()) const override;
    bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isLinear(PxGeLine3d& line, const PxGeTol& tol = PxGeContext::gTol) const override;
    PxGeCurve3d& reverseParam() override;
    bool setInterval(const PxGeInterval& range) override;
    using PxGeCurve3d::boundBlock;
    PxGeBoundBlock3d boundBlock() const override;
    std::unique_ptr<PxGeCurve3d> project(const PxGePlane& plane, const PxGeVector3d& direction,
                                         const PxGeTol& tol = PxGeContext::gTol) const override;
    // Offsets every piece; outer corners between two segments are extended to meet, other
    // outer corners are rounded with an arc about the corner, inner corners are trimmed.
    Vstl::ErrorStatus getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                      PxGeCurve3dPtrArray& offsetCurves,
                                      const PxGeTol& tol = PxGeContext::gTol) const override;
    std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSpanParams(double from, double to, std::vector<double>& params) const override;

    int numCurves() const { return static_cast<int>(curves_.size()); }
    const PxGeCurve3d& curveAt(int i) const { return *curves_[static_cast<size_t>(i)]; }
    // False (nothing appended) when the curve does not start where the chain ends.
    bool appendCurve(std::unique_ptr<PxGeCurve3d> curve, const PxGeTol& tol = PxGeContext::gTol);
    bool appendCurve(const PxGeCurve3d& curve, const PxGeTol& tol = PxGeContext::gTol);
    // The piece holding the composite parameter and the parameter on it, and back.
    double globalToLocalParam(double param, int& index) const;
    double localToGlobalParam(double param, int index) const;
    // The composite parameter at which piece i starts.
    double pieceStartParam(int i) const;

private:
    struct Cache;
    const Cache& cache() const;
    void invalidate();

    PxGeCurve3dPtrArray curves_;
    double start_ = 0.0;
    mutable std::unique_ptr<Cache> cache_;
};
