/*
 * Builds the common 2D edits on transformBy: moving, turning, mirroring and scaling each make a
 * matrix and return whatever transformBy reports, so a refusal there reaches the caller.
 */
#include "PxGeEntity2d.h"

bool PxGeEntity2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kEntity2d || kind == type();
}

bool PxGeEntity2d::translateBy(const PxGeVector2d& v) {
    return transformBy(PxGeMatrix2d::translation(v));
}

bool PxGeEntity2d::rotateBy(double angle, const PxGePoint2d& center) {
    return transformBy(PxGeMatrix2d::rotation(angle, center));
}

bool PxGeEntity2d::mirror(const PxGeLine2d& line) {
    return transformBy(PxGeMatrix2d::mirroring(line));
}

bool PxGeEntity2d::scaleBy(double factor, const PxGePoint2d& center) {
    return transformBy(PxGeMatrix2d::scaling(factor, center));
}
