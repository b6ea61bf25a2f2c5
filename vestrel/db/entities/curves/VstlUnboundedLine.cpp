/*
 * Derives, edits and lists the base point and unit direction of an endless line, working directly
 * on the caller's variables.
 */
#include "db/entities/curves/VstlUnboundedLine.h"

#include "PxGeLinearEnt3d.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"

bool vstlUnboundedLineFromCurve(const PxGeCurve3d& curve, PxGePoint3d& basePoint,
                                PxGeVector3d& unitDir) {
    if (!curve.isKindOf(PxGe::kLinearEnt3d))
        return false;
    const auto& line = static_cast<const PxGeLinearEnt3d&>(curve);
    PxGeVector3d direction = line.direction();
    if (direction.isZeroLength())
        return false;
    basePoint = line.pointOnLine();
    unitDir = direction.normalize();
    return true;
}

Vstl::ErrorStatus vstlMoveUnboundedLineGrips(PxGePoint3d& basePoint, PxGeVector3d& unitDir,
                                             const PxGePoint3dArray& grips,
                                             const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    // When the base is among the grips any direction grips are ignored, as moving the whole line
    // leaves its direction alone.
    if (indices.contains(0)) {
        basePoint += offset;
        return Vstl::eOk;
    }
    for (int i = 0; i < indices.length(); ++i) {
        const PxGeVector3d toGrip = grips[indices[i]] + offset - basePoint;
        // A grip dragged onto the base leaves no direction to normalize.
        if (toGrip.isZeroLength())
            return Vstl::eInvalidInput;
        // With the base at the origin, grip 2 at (-1,0,0) moved by (0,-1,0) gives (1,1,0) before
        // normalizing.
        unitDir = indices[i] == 2 ? -toGrip : toGrip;
        unitDir.normalize();
    }
    return Vstl::eOk;
}

void vstlListUnboundedLine(const PxGePoint3d& basePoint, const PxGeVector3d& unitDir) {
    pxutPrintf("\n  base point, %s", vstlListPoint(basePoint).c_str());
    pxutPrintf("\n  unit direction, %s", vstlListPoint(unitDir).c_str());
}
