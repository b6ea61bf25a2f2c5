/*
 * Answers type queries for 2D splines, passing other kinds to PxGeCurve2d.
 */
#include "PxGeSplineEnt2d.h"

bool PxGeSplineEnt2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kSplineEnt2d || PxGeCurve2d::isKindOf(kind);
}
