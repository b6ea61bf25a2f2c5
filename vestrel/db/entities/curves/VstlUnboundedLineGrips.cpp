/*
 * Applies a grip drag to a base point and a unit direction, where moving the base takes precedence
 * over turning.
 */
#include "db/entities/curves/VstlUnboundedLineGrips.h"

Vstl::ErrorStatus vstlMoveUnboundedLineGrips(PxGePoint3d& basePoint, PxGeVector3d& unitDir,
                                             const PxGePoint3dArray& grips,
                                             const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    if (indices.contains(0)) {
        basePoint += offset;
        return Vstl::eOk;
    }
    for (int i = 0; i < indices.length(); ++i) {
        // A direction grip dragged onto the base leaves no direction to normalize, so it is
        // refused.
        const PxGeVector3d toGrip = grips[indices[i]] + offset - basePoint;
        if (toGrip.isZeroLength())
            return Vstl::eInvalidInput;
        unitDir = indices[i] == 2 ? -toGrip : toGrip;
        unitDir.normalize();
    }
    return Vstl::eOk;
}
