/*
 * Expresses the basic 3D edits as matrices passed to transformBy, whose result goes straight back
 * to the caller. A linear entity, for one, returns false there when the matrix collapses its
 * direction to zero.
 */
#include "PxGeEntity3d.h"

#include "PxGePlane.h"

bool PxGeEntity3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kEntity3d || kind == type();
}

bool PxGeEntity3d::translateBy(const PxGeVector3d& v) {
    return transformBy(PxGeMatrix3d::translation(v));
}

bool PxGeEntity3d::rotateBy(double angle, const PxGeVector3d& axis, const PxGePoint3d& center) {
    return transformBy(PxGeMatrix3d::rotation(angle, axis, center));
}

bool PxGeEntity3d::mirror(const PxGePlane& plane) {
    return transformBy(PxGeMatrix3d::mirroring(plane));
}

bool PxGeEntity3d::scaleBy(double factor, const PxGePoint3d& center) {
    return transformBy(PxGeMatrix3d::scaling(factor, center));
}
