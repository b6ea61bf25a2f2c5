/*
 * Presents an elliptical arc in 2D as a thin layer over a 3D arc held in the XY plane. Inputs are
 * lifted to 3D, the 3D arc does the work, and results are dropped back to 2D.
 */
#include "PxGeEllipArc2d.h"

#include "GeEmbed.h"
#include "PxGeCircArc2d.h"

using GeEmbed::to2d;
using GeEmbed::to3d;

PxGeEllipArc2d::PxGeEllipArc2d() = default;

PxGeEllipArc2d::PxGeEllipArc2d(const PxGeCircArc2d& arc)
    : ellipse_(static_cast<const PxGeCircArc3d&>(arc.curve3d())) {}

PxGeEllipArc2d::PxGeEllipArc2d(const PxGePoint2d& center, const PxGeVector2d& majorAxis,
                               const PxGeVector2d& minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

// The arc is taken over as it is, without a test that it lies in the XY plane; the caller must
// ensure that.
PxGeEllipArc2d::PxGeEllipArc2d(const PxGeEllipArc3d& inXYPlane) : ellipse_(inXYPlane) {}

bool PxGeEllipArc2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kEllipArc2d || PxGeCurve2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeEllipArc2d::copy() const {
    return std::make_unique<PxGeEllipArc2d>(*this);
}

PxGePoint2d PxGeEllipArc2d::center() const {
    return to2d(ellipse_.center());
}
PxGeVector2d PxGeEllipArc2d::majorAxis() const {
    return to2d(ellipse_.majorAxis());
}
PxGeVector2d PxGeEllipArc2d::minorAxis() const {
    return to2d(ellipse_.minorAxis());
}

bool PxGeEllipArc2d::isCircular(const PxGeTol& tol) const {
    return ellipse_.isCircular(tol);
}

PxGeEllipArc2d& PxGeEllipArc2d::set(const PxGePoint2d& center, const PxGeVector2d& majorAxis,
                                    const PxGeVector2d& minorAxis, double majorRadius,
                                    double minorRadius, double startAngle, double endAngle) {
    // The 3D set() normalizes the axes and makes the minor one perpendicular to the major.
    ellipse_.set(to3d(center), to3d(majorAxis), to3d(minorAxis), majorRadius, minorRadius,
                 startAngle, endAngle);
    return *this;
}

PxGeEllipArc2d& PxGeEllipArc2d::setAngles(double startAngle, double endAngle) {
    ellipse_.setAngles(startAngle, endAngle);
    return *this;
}
