// A 3x3 matrix of a 2D affine transformation, acting on column vectors: p' = M * p.
#pragma once

#include "PxGePoint2d.h"
#include "PxGeScale2d.h"

// Stores a 2D affine map as a 3x3 array and builds, combines, inverts and classifies such maps.
// The first two columns hold the images of the axes, the third the translation. The setTo
// functions work on an existing matrix and return a reference for chaining, while the static
// functions with matching names return a new matrix by value.
class PxGeLine2d;

class PxGeMatrix2d {
public:
    constexpr PxGeMatrix2d() : entry{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

    static const PxGeMatrix2d kIdentity;

    // Indices run from 0 to 2 and are not checked; (0, 2) and (1, 2) are the translation.
    double operator()(int row, int col) const { return entry[row][col]; }
    double& operator()(int row, int col) { return entry[row][col]; }
    // The right factor acts first: a translation by (1, 0) times a scaling by 2 takes (3, 0) to
    // (7, 0), while the opposite order takes it to (8, 0).
    PxGeMatrix2d operator*(const PxGeMatrix2d& m) const;
    PxGeMatrix2d& operator*=(const PxGeMatrix2d& m);
    // Equality is within gTol, so a == b and b == c do not guarantee a == c.
    bool operator==(const PxGeMatrix2d& m) const { return isEqualTo(m); }
    bool operator!=(const PxGeMatrix2d& m) const { return !isEqualTo(m); }

    PxGeMatrix2d& setToIdentity();
    PxGeMatrix2d& setToProduct(const PxGeMatrix2d& a, const PxGeMatrix2d& b);
    PxGeMatrix2d& setToTranslation(const PxGeVector2d& v);
    PxGeMatrix2d& setToRotation(double angle, const PxGePoint2d& center = PxGePoint2d::kOrigin);
    // A center away from the origin adds a translation: factor 2 about (1, 0) means x' = 2x - 1,
    // which leaves (1, 0) fixed.
    PxGeMatrix2d& setToScaling(double factor, const PxGePoint2d& center = PxGePoint2d::kOrigin);
    PxGeMatrix2d& setToScaling(const PxGeScale2d& scale,
                               const PxGePoint2d& center = PxGePoint2d::kOrigin);
    // In 2D this equals a half turn about the point, so the determinant is +1, whereas mirroring
    // in a line gives -1.
    PxGeMatrix2d& setToMirroring(const PxGePoint2d& point);
    PxGeMatrix2d& setToMirroring(const PxGeLine2d& line);
    // Maps the "from" coordinate system onto the "to" coordinate system.
    PxGeMatrix2d& setToAlignCoordSys(const PxGePoint2d& fromOrigin, const PxGeVector2d& fromX,
                                     const PxGeVector2d& fromY, const PxGePoint2d& toOrigin,
                                     const PxGeVector2d& toX, const PxGeVector2d& toY);
    // Columns: the axes, then the origin.
    PxGeMatrix2d& setCoordSystem(const PxGePoint2d& origin, const PxGeVector2d& xAxis,
                                 const PxGeVector2d& yAxis);
    void getCoordSystem(PxGePoint2d& origin, PxGeVector2d& xAxis, PxGeVector2d& yAxis) const;
    PxGeMatrix2d& preMultBy(const PxGeMatrix2d& left);
    PxGeMatrix2d& postMultBy(const PxGeMatrix2d& right);

    // A singular matrix inverts to itself unchanged; check isSingular first.
    PxGeMatrix2d inverse() const;
    PxGeMatrix2d& invert();
    // The bool result tells the caller what the value form cannot, since there a singular matrix
    // looks like one that is its own inverse.
    bool inverse(PxGeMatrix2d& result, double tol) const;
    bool isSingular(const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeMatrix2d transpose() const;
    PxGeMatrix2d& transposeIt();
    double det() const;
    // The largest factor by which the matrix stretches an axis.
    double scale() const;
    bool isUniScaledOrtho(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isScaledOrtho(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isConformal(double& scale, double& angle, bool& isMirror, PxGeVector2d& reflex) const;
    bool isEqualTo(const PxGeMatrix2d& m, const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeVector2d translation() const;

    static PxGeMatrix2d translation(const PxGeVector2d& v);
    static PxGeMatrix2d rotation(double angle, const PxGePoint2d& center = PxGePoint2d::kOrigin);
    static PxGeMatrix2d scaling(double factor, const PxGePoint2d& center = PxGePoint2d::kOrigin);
    static PxGeMatrix2d scaling(const PxGeScale2d& scale,
                                const PxGePoint2d& center = PxGePoint2d::kOrigin);
    static PxGeMatrix2d mirroring(const PxGePoint2d& point);
    static PxGeMatrix2d mirroring(const PxGeLine2d& line);
    static PxGeMatrix2d alignCoordSys(const PxGePoint2d& fromOrigin, const PxGeVector2d& fromX,
                                      const PxGeVector2d& fromY, const PxGePoint2d& toOrigin,
                                      const PxGeVector2d& toX, const PxGeVector2d& toY);

    // Indexed by row, then column. Direct writes are unchecked, and an affine map needs the last
    // row to stay 0, 0, 1.
    double entry[3][3];
};
