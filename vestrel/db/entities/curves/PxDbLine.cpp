/*
 * Keeps a line as its two end points, with a thickness swept along its normal. makeGeCurve and
 * setFromGeCurve carry the points to a curve and back, while grips and stretch points edit them
 * directly. Drawing and listing take thickness into account when it is not zero.
 */
#include "PxDbLine.h"

#include "PxGeLinearEnt3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/other/VstlEntityPoints.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbLine, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "LINE", nullptr)

std::unique_ptr<PxGeCurve3d> PxDbLine::makeGeCurve() const {
    // A unit direction makes the parameter the distance from the start.
    const PxGeVector3d chord = endPoint_ - startPoint_;
    const double length = chord.length();
    // A line of no length gets the X axis as its direction, which avoids dividing by zero; its
    // interval is then 0 to 0. From (0,0) to (3,4) the length is 5 and the direction (0.6, 0.8).
    const PxGeVector3d direction = length > 0.0 ? chord / length : PxGeVector3d::kXAxis;
    return PxGeLinearEnt3d::make(startPoint_, direction, PxGeInterval(0.0, length));
}

bool PxDbLine::setFromGeCurve(const PxGeCurve3d& curve) {
    // An unbounded curve has no end points to take over, so the line stays as it was and the
    // caller gets false.
    if (!curve.isKindOf(PxGe::kLinearEnt3d) || !curve.interval().isBounded())
        return false;
    startPoint_ = curve.startPoint();
    endPoint_ = curve.endPoint();
    return true;
}

Vstl::ErrorStatus PxDbLine::transformBy(const PxGeMatrix3d& transform) {
    const Vstl::ErrorStatus status = PxDbCurve::transformBy(transform);
    // The normal and thickness follow after the base class has succeeded, so a refused transform
    // leaves them unchanged.
    if (status == Vstl::eOk)
        vstlTransformNormal(transform, normal_, thickness_);
    return status;
}

Vstl::ErrorStatus PxDbLine::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                          PxIntArray&) const {
    // The order start, middle, end gives the grips the indices 0, 1 and 2 that moveGripPointsAt
    // tells apart.
    vstlAppendPoints(gripPoints,
                     {startPoint_, startPoint_ + (endPoint_ - startPoint_) / 2.0, endPoint_});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLine::moveGripPointsAt(const PxIntArray& indices,
                                             const PxGeVector3d& offset) {
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || indices[i] > 2)
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The middle grip moves the whole line; each end grip moves its end.
    for (int i = 0; i < indices.length(); ++i) {
        // Index 1 passes both tests and so moves both ends; 0 passes the first alone and 2 the
        // second alone.
        if (indices[i] != 2)
            startPoint_ += offset;
        if (indices[i] != 0)
            endPoint_ += offset;
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLine::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    vstlAppendPoints(stretchPoints, {startPoint_, endPoint_});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLine::moveStretchPointsAt(const PxIntArray& indices,
                                                const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const Vstl::ErrorStatus status = vstlMovePointsAt({&startPoint_, &endPoint_}, indices, offset);
    // The notices are given whatever status the move returned, and that status is what the caller
    // sees.
    geometryChanged();
    recordGraphicsModified();
    return status;
}

bool PxDbLine::worldDraw(PxGiWorldDraw* worldDraw) {
    const PxGePoint3d points[2] = {startPoint_, endPoint_};
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    // Without thickness the swept face would collapse onto the line, so two points are enough. The
    // outline below needs five, since the start is repeated to close it.
    if (thickness_ == 0.0)
        return !geometry.polyline(2, points);
    // A thick line is drawn as the outline of the face it sweeps.
    const PxGeVector3d up = normal_ * thickness_;
    const PxGePoint3d outline[5] = {startPoint_, endPoint_, endPoint_ + up, startPoint_ + up,
                                    startPoint_};
    return !geometry.polyline(5, outline);
}

void PxDbLine::listFields() const {
    pxutPrintf("\n  from point, %s", vstlListPoint(startPoint_).c_str());
    pxutPrintf("\n  to point,   %s", vstlListPoint(endPoint_).c_str());
    pxutPrintf("\n  Length = %s", vstlListDistance(startPoint_.distanceTo(endPoint_)).c_str());
    if (thickness_ != 0.0)
        pxutPrintf("\n  Thickness = %s", vstlListDistance(thickness_).c_str());
}

VSTL_CURVE_TABLE_FILING(PxDbLine, PXDB_LINE_FIELDS)
