// The sections of hatches (with the geometry of each boundary edge), regions and bodies.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbBody.h"
#include "PxDbHatch.h"
#include "PxDbRegion.h"
#include "PxGeCircArc2d.h"
#include "PxGeContext.h"
#include "PxGeCurve2d.h"
#include "PxGeEllipArc2d.h"
#include "PxGeLineSeg2d.h"
#include "PxGePlane.h"
#include "PxGeSplineEnt2d.h"
#include "PxStatus.h"
#include "afxwin.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

namespace {

// Formats two numbers with up to 15 significant digits and no trailing zeros, so 0.5 and 2 become
// "(0.5, 2)". The array parameter is really a pointer, so the compiler does not check that two
// values are there. The result is a temporary that lasts until the end of the calling statement,
// long enough for the addFieldValue calls below.
CString pairText(const double values[2]) {
    CString text;
    text.Format("(%.15g, %.15g)", values[0], values[1]);
    return text;
}

// Lets axis vectors be shown through addPoint2dRow, which takes points. The components are copied
// without change.
PxGePoint2d asPoint(const PxGeVector2d& vector) {
    return PxGePoint2d(vector.x, vector.y);
}

} // namespace

void KedvoUiTdcDbObjectBase::addClassSection(PxDbBody*) {
    addSectionHeader("PxDbBody");
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbHatch* hatch) {
    CString text;
    addSectionHeader("PxDbHatch");
    addDistanceRow("Elevation", hatch->elevation());
    addPointRow("Normal", hatch->normal());
    addBoolRow("Is Associative", hatch->associative());
    addFieldValue("Hatch Pattern Type",
                  KedvoText::hatchPatternTypeText(hatch->patternType(), text));
    addFieldValue("Pattern Name", hatch->patternName(), true);
    addAngleRow("Pattern Angle", hatch->patternAngle());
    addDistanceRow("Pattern Space", hatch->patternSpace());
    addDistanceRow("Pattern Scale", hatch->patternScale());
    addBoolRow("Is Pattern Double", hatch->patternDouble());
    addFieldValue("Hatch Style", KedvoText::hatchStyleText(hatch->hatchStyle(), text));
    for (int loop = 0; loop < hatch->numLoops(); ++loop)
        addHatchLoopRows(hatch, loop);
}

// Takes a zero-based loop index and shows it counted from one, so index 0 becomes "Loop #1". If
// the loop cannot be read, its section holds just an error row; the caller's loop still goes on to
// the next one.
void KedvoUiTdcDbObjectBase::addHatchLoopRows(PxDbHatch* hatch, int loop) {
    CString text;
    text.Format("Loop #%d", loop + 1);
    addSectionHeader(text);
    std::int32_t loopType = 0;
    PxGeVoidPointerArray edges;
    PxGeIntArray edgeTypes;
    if (hatch->getLoopAt(loop, loopType, edges, edgeTypes) != Vstl::eOk) {
        addFieldValue("ERROR", "Could not get loop");
        return;
    }
    addFieldValue("Loop Type", KedvoText::hatchLoopTypeText(loopType, text));
    for (int edge = 0; edge < edges.length(); ++edge) {
        text.Format("Edge #%d", edge + 1);
        addSectionHeader(text);
        // The array holds untyped pointers, so the cast relies on each element being a
        // PxGeCurve2d. The exact kind is asked of the curve itself in addCurveRows.
        addCurveRows(static_cast<const PxGeCurve2d*>(edges[edge]));
    }
}

// Tests the curve's kind before each downcast, because static_cast makes no check of its own. A
// null pointer fails all the tests and ends up as "*Unknown*", together with kinds that have no
// branch here.
void KedvoUiTdcDbObjectBase::addCurveRows(const PxGeCurve2d* curve) {
    if (curve != nullptr && curve->isKindOf(PxGe::kLineSeg2d)) {
        const auto* line = static_cast<const PxGeLineSeg2d*>(curve);
        addFieldValue("Curve Type", "Line");
        addPoint2dRow("Start Point", line->startPoint());
        addPoint2dRow("End Point", line->endPoint());
    } else if (curve != nullptr && curve->isKindOf(PxGe::kCircArc2d)) {
        const auto* arc = static_cast<const PxGeCircArc2d*>(curve);
        // Closedness is judged within the library's global tolerance, so an arc whose ends nearly
        // meet counts as a circle. A circle gets no angle rows.
        const bool closed = arc->isClosed(PxGeContext::gTol);
        addFieldValue("Curve Type", closed ? "Circle" : "Arc");
        addPoint2dRow("Center", arc->center());
        addDistanceRow("Radius", arc->radius());
        if (!closed) {
            addAngleRow("Start Angle", arc->startAng());
            addAngleRow("End Angle", arc->endAng());
        }
    } else if (curve != nullptr && curve->isKindOf(PxGe::kEllipArc2d)) {
        addEllipseRows(static_cast<const PxGeEllipArc2d*>(curve));
    } else if (curve != nullptr && curve->isKindOf(PxGe::kSplineEnt2d)) {
        addSplineRows(static_cast<const PxGeSplineEnt2d*>(curve));
    } else {
        addFieldValue("Curve Type", "*Unknown*");
    }
}

// Follows the circle and arc pattern: a closed curve is called an ellipse and stops after its
// axes, while an open one also gets its angles and end points.
void KedvoUiTdcDbObjectBase::addEllipseRows(const PxGeEllipArc2d* ellipse) {
    const bool closed = ellipse->isClosed(PxGeContext::gTol);
    addFieldValue("Curve Type", closed ? "Ellipse" : "Elliptical Arc");
    addPoint2dRow("Center", ellipse->center());
    addDistanceRow("Minor Radius", ellipse->minorRadius());
    addDistanceRow("Major Radius", ellipse->majorRadius());
    addPoint2dRow("Minor Axis", asPoint(ellipse->minorAxis()));
    addPoint2dRow("Major Axis", asPoint(ellipse->majorAxis()));
    if (closed)
        return;
    addAngleRow("Start Angle", ellipse->startAng());
    addAngleRow("End Angle", ellipse->endAng());
    addPoint2dRow("Start Point", ellipse->startPoint());
    addPoint2dRow("End Point", ellipse->endPoint());
}

void KedvoUiTdcDbObjectBase::addSplineRows(const PxGeSplineEnt2d* spline) {
    CString field;
    addFieldValue("Curve Type", "Spline");
    addBoolRow("Is Rational", spline->isRational());
    addBoolRow("Has Fit Data", spline->hasFitData());
    addIntRow("Degree", spline->degree());
    addIntRow("Order", spline->order());
    // Knots and control points get sections of their own, since their number varies with the
    // curve. Both are read from index 0 and labelled from 1.
    addSectionHeader("Knots");
    for (int i = 0; i < spline->numKnots(); ++i) {
        field.Format("Knot #%d", i + 1);
        addDistanceRow(field, spline->knotAt(i));
    }
    addSectionHeader("Control Points");
    for (int i = 0; i < spline->numControlPoints(); ++i) {
        field.Format("Control Pt #%d", i + 1);
        addPoint2dRow(field, spline->controlPointAt(i));
    }
}

// Perimeter and area are first read one by one, so they can appear even if getAreaProp fails
// later. If it succeeds, it writes to the same two variables and both rows are added a second time
// among the full properties.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbRegion* region) {
    addSectionHeader("PxDbRegion");
    double perimeter = 0.0, area = 0.0;
    if (region->getPerimeter(perimeter) == Vstl::eOk)
        addDistanceRow("Perimeter", perimeter);
    if (region->getArea(area) == Vstl::eOk)
        addDistanceRow("Area", area);
    PxGePlane plane;
    region->getPlane(plane);
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    // The region's plane supplies the origin and axes that getAreaProp takes as its coordinate
    // system. They are listed with the results, because the centroid and extents are only 2D
    // points.
    plane.getCoordSystem(origin, xAxis, yAxis);
    PxGePoint2d centroid, low, high;
    double moments[2] = {}, principalMoments[2] = {}, radii[2] = {}, product = 0.0;
    PxGeVector2d principalAxes[2];
    const Vstl::ErrorStatus es =
        region->getAreaProp(origin, xAxis, yAxis, perimeter, area, centroid, moments, product,
                            principalMoments, principalAxes, radii, low, high);
    // A failure is reported in message boxes, not in a row. Rows added up to here stay in the
    // list, and the property values are not shown.
    if (es != Vstl::eOk) {
        AfxMessageBox("ERROR calling PxDbRegion::getAreaProp()", MB_ICONERROR);
        KedvoTools::alertErrorStatus(es);
        return;
    }
    addPointRow("Origin", origin);
    addPointRow("X Axis", xAxis);
    addPointRow("Y Axis", yAxis);
    addDistanceRow("Perimeter", perimeter);
    addDistanceRow("Area", area);
    addPoint2dRow("Centroid", centroid);
    addFieldValue("Mom. Of Inertia", pairText(moments));
    addDistanceRow("Prod. Of Inertia", product);
    addFieldValue("Principle Moments", pairText(principalMoments));
    addFieldValue("Radii Gyration", pairText(radii));
    // This row has no value and acts as a heading for the two indented axis rows below it.
    addFieldValue("Principle Axes:", "");
    addPoint2dRow("   X Axis", asPoint(principalAxes[0]));
    addPoint2dRow("   Y Axis", asPoint(principalAxes[1]));
    addPoint2dRow("Extents Low", low);
    addPoint2dRow("Extents High", high);
}
