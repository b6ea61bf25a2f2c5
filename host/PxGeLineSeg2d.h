// A 2D line segment; built from two points its parameter runs from 0 to 1.
#pragma once

#include "PxGeLineSeg3d.h"
#include "PxGeLinearEnt2d.h"

// Presents a 3D segment through the 2D interface. Both curve accessors return the one member
// segment_, so reads and changes made through the base act on the same data.
class PxGeLineSeg2d : public PxGeLinearEnt2d {
public:
    PxGeLineSeg2d();
    PxGeLineSeg2d(const PxGePoint2d& start, const PxGePoint2d& end);
    // The type of the second argument selects the meaning: a vector is a direction from the point,
    // not an end point.
    PxGeLineSeg2d(const PxGePoint2d& point, const PxGeVector2d& direction);
    explicit PxGeLineSeg2d(const PxGeLineSeg3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kLineSeg2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return segment_; }

    PxGePoint2d midPoint() const;
    PxGeLineSeg2d& set(const PxGePoint2d& start, const PxGePoint2d& end);
    PxGeLineSeg2d& set(const PxGePoint2d& point, const PxGeVector2d& direction);

protected:
    PxGeCurve3d& mutableCurve3d() override { return segment_; }

private:
    PxGeLineSeg3d segment_;
};
