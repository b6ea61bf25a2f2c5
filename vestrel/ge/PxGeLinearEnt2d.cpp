/*
 * Answers questions about 2D linear entities through their 3D counterparts. Each query fetches the
 * wrapped entity with linear3d, calls the 3D method of the same name, and flattens a resulting
 * point or vector with to2d.
 */
#include "PxGeLinearEnt2d.h"

#include "GeEmbed.h"
#include "PxGeLinearEnt3d.h"

bool PxGeLinearEnt2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLinearEnt2d || PxGeCurve2d::isKindOf(kind);
}

// The cast is unchecked, so curve3d must return a linear entity in every class derived from this
// one.
const PxGeLinearEnt3d& PxGeLinearEnt2d::linear3d() const {
    return static_cast<const PxGeLinearEnt3d&>(curve3d());
}

PxGePoint2d PxGeLinearEnt2d::pointOnLine() const {
    return GeEmbed::to2d(linear3d().pointOnLine());
}

PxGeVector2d PxGeLinearEnt2d::direction() const {
    return GeEmbed::to2d(linear3d().direction());
}

bool PxGeLinearEnt2d::isParallelTo(const PxGeLinearEnt2d& other, const PxGeTol& tol) const {
    return linear3d().isParallelTo(other.linear3d(), tol);
}

bool PxGeLinearEnt2d::isPerpendicularTo(const PxGeLinearEnt2d& other, const PxGeTol& tol) const {
    return linear3d().isPerpendicularTo(other.linear3d(), tol);
}

bool PxGeLinearEnt2d::isColinearTo(const PxGeLinearEnt2d& other, const PxGeTol& tol) const {
    return linear3d().isColinearTo(other.linear3d(), tol);
}

// The 3D result goes into a local first, so point stays unchanged when there is no intersection.
bool PxGeLinearEnt2d::intersectWith(const PxGeLinearEnt2d& other, PxGePoint2d& point,
                                    const PxGeTol& tol) const {
    PxGePoint3d p;
    if (!linear3d().intersectWith(other.linear3d(), p, tol))
        return false;
    point = GeEmbed::to2d(p);
    return true;
}
