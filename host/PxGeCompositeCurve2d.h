// An ordered chain of 2D curves with concatenated parameters.
#pragma once

#include "PxGeCompositeCurve3d.h"
#include "PxGeCurve2d.h"

// Keeps no 2D pieces of its own: the whole chain lives in one 3D composite, which curve3d() hands
// out for queries and mutableCurve3d() for edits, so a parameter means the same in both.
class PxGeCompositeCurve2d : public PxGeCurve2d {
public:
    PxGeCompositeCurve2d();
    explicit PxGeCompositeCurve2d(const PxGeCurve2dPtrArray& curves);
    explicit PxGeCompositeCurve2d(const PxGeCompositeCurve3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kCompositeCrv2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return composite_; }

    int numCurves() const { return composite_.numCurves(); }
    // The caller owns the returned 2D curve, which is a separate object because the chain stores
    // its pieces in 3D.
    std::unique_ptr<PxGeCurve2d> curveAt(int i) const;
    bool appendCurve(const PxGeCurve2d& curve, const PxGeTol& tol = PxGeContext::gTol);
    double globalToLocalParam(double param, int& index) const;
    double localToGlobalParam(double param, int index) const;

protected:
    PxGeCurve3d& mutableCurve3d() override { return composite_; }

private:
    PxGeCompositeCurve3d composite_;
};
