/*
 * Answers type queries for 3D splines, passing other kinds to PxGeCurve3d.
 */
#include "PxGeSplineEnt3d.h"

bool PxGeSplineEnt3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kSplineEnt3d || PxGeCurve3d::isKindOf(kind);
}
