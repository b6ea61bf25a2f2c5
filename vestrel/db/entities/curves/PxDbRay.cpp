#include "PxDbRay.h"

#include "PxGeLinearEnt3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlUnboundedLine.h"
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
    if (!pxdbIsFinite(point))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    basePoint_ = point;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRay::setUnitDir(const PxGeVector3d& direction) {
    return vstlSetUnitDirection(unitDir_, direction, [this] { return beginGeometryEdit(); });
}

std::unique_ptr<PxGeCurve3d> PxDbRay::makeGeCurve() const {
    return PxGeLinearEnt3d::make(basePoint_, unitDir_, PxGeInterval::boundedBelow(0.0));
}

bool PxDbRay::setFromGeCurve(const PxGeCurve3d& curve) {
    return vstlUnboundedLineFromCurve(curve, basePoint_, unitDir_);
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
    return vstlMoveUnboundedLineGripsAt(basePoint_, unitDir_, grips, indices, offset,
                                        [this] { return beginGeometryEdit(); });
}

bool PxDbRay::worldDraw(PxGiWorldDraw* worldDraw) {
    return !worldDraw->geometry().ray(basePoint_, basePoint_ + unitDir_);
}

void PxDbRay::listFields() const {
    vstlListUnboundedLine(basePoint_, unitDir_);
}

VSTL_CURVE_TABLE_FILING(PxDbRay, PXDB_RAY_FIELDS)
