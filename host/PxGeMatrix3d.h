// A 4x4 matrix of a 3D affine (or projective) transformation, acting on column vectors:
// p' = M * p.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeScale3d.h"

class PxGeLine3d;
class PxGePlane;
class PxGePlanarEnt;
class PxGeMatrix2d;

class PxGeMatrix3d {
public:
    constexpr PxGeMatrix3d() : entry{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}

    static const PxGeMatrix3d kIdentity;

    double operator()(int row, int col) const { return entry[row][col]; }
    double& operator()(int row, int col) { return entry[row][col]; }
    PxGeMatrix3d operator*(const PxGeMatrix3d& m) const;
    PxGeMatrix3d& operator*=(const PxGeMatrix3d& m);
    bool operator==(const PxGeMatrix3d& m) const { return isEqualTo(m); }
    bool operator!=(const PxGeMatrix3d& m) const { return !isEqualTo(m); }

    PxGeMatrix3d& setToIdentity();
    PxGeMatrix3d& setToProduct(const PxGeMatrix3d& a, const PxGeMatrix3d& b);
    PxGeMatrix3d& setToTranslation(const PxGeVector3d& v);
    // Counter-clockwise about the axis (right-hand rule) through the center.
    PxGeMatrix3d& setToRotation(double angle, const PxGeVector3d& axis,
                                const PxGePoint3d& center = PxGePoint3d::kOrigin);
    PxGeMatrix3d& setToScaling(double factor, const PxGePoint3d& center = PxGePoint3d::kOrigin);
    PxGeMatrix3d& setToScaling(const PxGeScale3d& scale,
                               const PxGePoint3d& center = PxGePoint3d::kOrigin);
    // Point reflection through the point.
    PxGeMatrix3d& setToMirroring(const PxGePoint3d& point);
    // Reflection in the line: a half turn about it.
    PxGeMatrix3d& setToMirroring(const PxGeLine3d& line);
    PxGeMatrix3d& setToMirroring(const PxGePlane& plane);
    // Parallel projection onto the plane along the direction; orthogonal projection when the
    // direction lies in the plane.
    PxGeMatrix3d& setToProjection(const PxGePlane& plane, const PxGeVector3d& direction);
    // Maps the "from" coordinate system onto the "to" coordinate system.
    PxGeMatrix3d& setToAlignCoordSys(const PxGePoint3d& fromOrigin, const PxGeVector3d& fromX,
                                     const PxGeVector3d& fromY, const PxGeVector3d& fromZ,
                                     const PxGePoint3d& toOrigin, const PxGeVector3d& toX,
                                     const PxGeVector3d& toY, const PxGeVector3d& toZ);
    // Columns: the axes, then the origin; maps coordinates in that system to world.
    PxGeMatrix3d& setCoordSystem(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                                 const PxGeVector3d& yAxis, const PxGeVector3d& zAxis);
    void getCoordSystem(PxGePoint3d& origin, PxGeVector3d& xAxis, PxGeVector3d& yAxis,
                        PxGeVector3d& zAxis) const;
    // World to the coordinate system of the plane (arbitrary-axis axes for a bare normal,
    // with the world origin); planeToWorld is the inverse.
    PxGeMatrix3d& setToWorldToPlane(const PxGeVector3d& normal);
    PxGeMatrix3d& setToWorldToPlane(const PxGePlane& plane);
    PxGeMatrix3d& setToPlaneToWorld(const PxGeVector3d& normal);
    PxGeMatrix3d& setToPlaneToWorld(const PxGePlane& plane);
    PxGeMatrix3d& preMultBy(const PxGeMatrix3d& left);
    PxGeMatrix3d& postMultBy(const PxGeMatrix3d& right);

    // A singular matrix inverts to itself unchanged; check isSingular first.
    PxGeMatrix3d inverse() const;
    PxGeMatrix3d& invert();
    bool inverse(PxGeMatrix3d& result, double tol) const;
    bool isSingular(const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeMatrix3d transpose() const;
    PxGeMatrix3d& transposeIt();
    double det() const;
    // The largest factor by which the matrix stretches an axis.
    double scale() const;
    // Axis columns mutually perpendicular and of one length (mirrors included).
    bool isUniScaledOrtho(const PxGeTol& tol = PxGeContext::gTol) const;
    // Axis columns mutually perpendicular.
    bool isScaledOrtho(const PxGeTol& tol = PxGeContext::gTol) const;
    // The last row is (0, 0, 0, 1).
    bool isAffine(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isEqualTo(const PxGeMatrix3d& m, const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeVector3d translation() const;
    // The 2D transformation in the XY plane (rows and columns 0, 1 and the translation).
    PxGeMatrix2d convertToLocal2d() const;

    static PxGeMatrix3d translation(const PxGeVector3d& v);
    static PxGeMatrix3d rotation(double angle, const PxGeVector3d& axis,
                                 const PxGePoint3d& center = PxGePoint3d::kOrigin);
    static PxGeMatrix3d scaling(double factor, const PxGePoint3d& center = PxGePoint3d::kOrigin);
    static PxGeMatrix3d scaling(const PxGeScale3d& scale,
                                const PxGePoint3d& center = PxGePoint3d::kOrigin);
    static PxGeMatrix3d mirroring(const PxGePoint3d& point);
    static PxGeMatrix3d mirroring(const PxGeLine3d& line);
    static PxGeMatrix3d mirroring(const PxGePlane& plane);
    static PxGeMatrix3d projection(const PxGePlane& plane, const PxGeVector3d& direction);
    static PxGeMatrix3d alignCoordSys(const PxGePoint3d& fromOrigin, const PxGeVector3d& fromX,
                                      const PxGeVector3d& fromY, const PxGeVector3d& fromZ,
                                      const PxGePoint3d& toOrigin, const PxGeVector3d& toX,
                                      const PxGeVector3d& toY, const PxGeVector3d& toZ);
    static PxGeMatrix3d worldToPlane(const PxGeVector3d& normal);
    static PxGeMatrix3d worldToPlane(const PxGePlane& plane);
    static PxGeMatrix3d planeToWorld(const PxGeVector3d& normal);
    static PxGeMatrix3d planeToWorld(const PxGePlane& plane);
    // The 3D form of a transformation of the XY plane.
    static PxGeMatrix3d fromMatrix2d(const PxGeMatrix2d& m);

    double entry[4][4];
};
