/*
 * Represents a line without ends by a base point and a unit direction, and answers the curve,
 * grip, drawing and filing calls from these two fields. The geometry curve is built from them on
 * request, and setFromGeCurve goes the other way. The setters and the grip move use
 * beginGeometryEdit to open the change.
 */
#include "PxDbXline.h"

#include "PxGeLinearEnt3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlUnboundedLine.h"
#include "db/entities/other/VstlEntityPoints.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbXline, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "XLINE", nullptr)

PxGePoint3d PxDbXline::basePoint() const {
    assertReadEnabled();
    return basePoint_;
}

PxGeVector3d PxDbXline::unitDir() const {
    assertReadEnabled();
    return unitDir_;
}

Vstl::ErrorStatus PxDbXline::setBasePoint(const PxGePoint3d& point) {
    // A point with a NaN or infinite coordinate is refused before the edit begins, so the entity
    // stays untouched.
    if (!pxdbIsFinite(point))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    basePoint_ = point;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbXline::setUnitDir(const PxGeVector3d& direction) {
    return vstlSetUnitDirection(unitDir_, direction, [this] { return beginGeometryEdit(); });
}

std::unique_ptr<PxGeCurve3d> PxDbXline::makeGeCurve() const {
    return PxGeLinearEnt3d::make(basePoint_, unitDir_, PxGeInterval());
}

bool PxDbXline::setFromGeCurve(const PxGeCurve3d& curve) {
    return vstlUnboundedLineFromCurve(curve, basePoint_, unitDir_);
}

Vstl::ErrorStatus PxDbXline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    // The order matters, as moveGripPointsAt passes indices into this list. Base (2,0,0) with
    // direction (1,0,0) gives (2,0,0), (3,0,0) and (1,0,0).
    vstlAppendPoints(gripPoints, {basePoint_, basePoint_ + unitDir_, basePoint_ - unitDir_});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbXline::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    getGripPoints(grips, modes, ids);
    return vstlMoveUnboundedLineGripsAt(basePoint_, unitDir_, grips, indices, offset,
                                        [this] { return beginGeometryEdit(); });
}

bool PxDbXline::worldDraw(PxGiWorldDraw* worldDraw) {
    // The drawing call takes two points on the line, so the second is one unit along the
    // direction.
    return !worldDraw->geometry().xline(basePoint_, basePoint_ + unitDir_);
}

void PxDbXline::listFields() const {
    vstlListUnboundedLine(basePoint_, unitDir_);
}

VSTL_CURVE_TABLE_FILING(PxDbXline, PXDB_XLINE_FIELDS)
