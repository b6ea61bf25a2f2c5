// An unbounded 2D line.
#pragma once

#include "PxGeLine3d.h"
#include "PxGeLinearEnt2d.h"

// Adapts a 3D line to the 2D interface. The geometry lives in one PxGeLine3d member, and both the
// read-only and the mutable curve accessor return it, so they must keep referring to the same
// object.
class PxGeLine2d : public PxGeLinearEnt2d {
public:
    PxGeLine2d(); // the X axis
    PxGeLine2d(const PxGePoint2d& point, const PxGeVector2d& direction);
    PxGeLine2d(const PxGePoint2d& p1, const PxGePoint2d& p2);
    explicit PxGeLine2d(const PxGeLine3d& inXYPlane);

    static const PxGeLine2d kXAxis;
    static const PxGeLine2d kYAxis;

    PxGe::EntityId type() const override { return PxGe::kLine2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return line_; }

    PxGeLine2d& set(const PxGePoint2d& point, const PxGeVector2d& direction);
    PxGeLine2d& set(const PxGePoint2d& p1, const PxGePoint2d& p2);

protected:
    PxGeCurve3d& mutableCurve3d() override { return line_; }

private:
    // Held by value, so a reference obtained from curve3d is valid only while this object lives.
    PxGeLine3d line_;
};
