// What rays and construction lines share: a base point and a unit direction, set, taken from a
// linear curve, grip-edited and listed alike. They differ in their parameter range, in their
// grips (a construction line has one behind its base too) and in how they draw.
#pragma once

#include "PxArray.h"
#include "PxDbFieldTable.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxStatus.h"

class PxGeCurve3d;

// Makes unitDir the direction made unit: eInvalidInput for a zero vector or one that is not
// finite, else beginEdit's status, the line unchanged when that fails.
template <typename BeginEdit>
Vstl::ErrorStatus vstlSetUnitDirection(PxGeVector3d& unitDir, const PxGeVector3d& direction,
                                       BeginEdit beginEdit) {
    if (!pxdbIsFinite(direction) || direction.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginEdit(); es != Vstl::eOk)
        return es;
    unitDir = direction;
    unitDir.normalize();
    return Vstl::eOk;
}

// The base point and unit direction of a linear curve; false for another curve or a zero
// direction, the line unchanged.
bool vstlUnboundedLineFromCurve(const PxGeCurve3d& curve, PxGePoint3d& basePoint,
                                PxGeVector3d& unitDir);

// The base grip (0) moves the whole line; a direction grip turns it about the base (grip 2
// lies behind the base).
Vstl::ErrorStatus vstlMoveUnboundedLineGrips(PxGePoint3d& basePoint, PxGeVector3d& unitDir,
                                             const PxGePoint3dArray& grips,
                                             const PxIntArray& indices, const PxGeVector3d& offset);

// Moves the grips at indices by offset: eInvalidIndex, the line unchanged, for an index that
// names none of grips; else beginEdit's status or the move's.
template <typename BeginEdit>
Vstl::ErrorStatus vstlMoveUnboundedLineGripsAt(PxGePoint3d& basePoint, PxGeVector3d& unitDir,
                                               const PxGePoint3dArray& grips,
                                               const PxIntArray& indices,
                                               const PxGeVector3d& offset, BeginEdit beginEdit) {
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || indices[i] >= grips.length())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginEdit(); es != Vstl::eOk)
        return es;
    return vstlMoveUnboundedLineGrips(basePoint, unitDir, grips, indices, offset);
}

// The LIST lines of the line's own fields.
void vstlListUnboundedLine(const PxGePoint3d& basePoint, const PxGeVector3d& unitDir);
