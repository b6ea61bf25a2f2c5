// An unbounded plane.
#pragma once

#include "PxGePlanarEnt.h"

class PxGeLine3d;

class PxGePlane : public PxGePlanarEnt {
public:
    // The world XY plane.
    PxGePlane();
    // Axes from the arbitrary-axis algorithm of the normal.
    PxGePlane(const PxGePoint3d& origin, const PxGeVector3d& normal);
    // The plane through origin spanned by the two axes, kept as given.
    PxGePlane(const PxGePoint3d& origin, const PxGeVector3d& uAxis, const PxGeVector3d& vAxis);
    // Through three points: origin p2, axes p1 - p2 and p3 - p2.
    PxGePlane(const PxGePoint3d& p1, const PxGePoint3d& p2, const PxGePoint3d& p3);
    // a x + b y + c z + d = 0.
    PxGePlane(double a, double b, double c, double d);

    static const PxGePlane kXYPlane;
    static const PxGePlane kYZPlane;
    static const PxGePlane kZXPlane;

    PxGe::EntityId type() const override { return PxGe::kPlane; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;

    // Positive on the side the normal points to.
    double signedDistanceTo(const PxGePoint3d& point) const;
    bool intersectWith(const PxGeLinearEnt3d& line, PxGePoint3d& point,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    bool intersectWith(const PxGePlane& other, PxGeLine3d& line,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    void getCoefficients(double& a, double& b, double& c, double& d) const;
    void get(PxGePoint3d& origin, PxGeVector3d& uAxis, PxGeVector3d& vAxis) const;
    void get(PxGePoint3d& origin, PxGeVector3d& normal) const;

    PxGePlane& set(const PxGePoint3d& origin, const PxGeVector3d& normal);
    PxGePlane& set(const PxGePoint3d& origin, const PxGeVector3d& uAxis, const PxGeVector3d& vAxis);
    PxGePlane& set(const PxGePoint3d& p1, const PxGePoint3d& p2, const PxGePoint3d& p3);
    PxGePlane& set(double a, double b, double c, double d);
};
