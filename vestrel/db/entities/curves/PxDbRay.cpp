#include "PxDbRay.h"
#include "db/entities/curves/VstlUnboundedLineGrips.h"

#include "PxGeLinearEnt3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/other/VstlEntityPoints.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbRay, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "RAY", nullptr)

PxGePoint3d PxDbRay::basePoint() const {
    assertReadEnabled();
    return basePoint_;
}

PxGeVector3d PxDbRay::unitDir() const {
    assertReadEnabled();
    return unitDir_;
}

Vstl::ErrorStatus PxDbRay::setBasePoint(const PxGePoint3d& point) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    basePoint_ = point;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRay::setUnitDir(const PxGeVector3d& direction) {
    if (direction.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    unitDir_ = direction;
    unitDir_.normalize();
    return Vstl::eOk;
}

std::unique_ptr<PxGeCurve3d> PxDbRay::makeGeCurve() const {
    return PxGeLinearEnt3d::make(basePoint_, unitDir_, PxGeInterval::boundedBelow(0.0));
}

bool PxDbRay::setFromGeCurve(const PxGeCurve3d& curve) {
    if (!curve.isKindOf(PxGe::kLinearEnt3d))
        return false;
    const auto& line = static_cast<const PxGeLinearEnt3d&>(curve);
    PxGeVector3d direction = line.direction();
    if (direction.isZeroLength())
        return false;
    basePoint_ = line.pointOnLine();
    unitDir_ = direction.normalize();
    return true;
}

Vstl::ErrorStatus PxDbRay::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                         PxIntArray&) const {
    vstlAppendPoints(gripPoints, {basePoint_, basePoint_ + unitDir_});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRay::moveGripPointsAt(const PxIntArray& indices, const PxGeVector3d& offset) {
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    getGripPoints(grips, modes, ids);
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || indices[i] >= grips.length())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    return vstlMoveUnboundedLineGrips(basePoint_, unitDir_, grips, indices, offset);
}

bool PxDbRay::worldDraw(PxGiWorldDraw* worldDraw) {
    return !worldDraw->geometry().ray(basePoint_, basePoint_ + unitDir_);
}

void PxDbRay::listFields() const {
    pxutPrintf("\n  base point, %s", vstlListPoint(basePoint_).c_str());
    pxutPrintf("\n  unit direction, %s", vstlListPoint(unitDir_).c_str());
}

VSTL_CURVE_TABLE_FILING(PxDbRay, PXDB_RAY_FIELDS)
