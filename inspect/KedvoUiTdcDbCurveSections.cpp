// The sections of the curve classes in KedvoUiTdcDbObjectBase's class chain.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbSpline.h"
#include "PxDbXline.h"
#include "PxGeCircArc3d.h"
#include "PxGeLineSeg3d.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"

// The string is local but outlives the addFieldValue call, so a pointer into it stays valid for as
// long as it is needed there.
void KedvoUiTdcDbObjectBase::addPointRow(const char* field, const PxGePoint3d& point) {
    CString text;
    addFieldValue(field, KedvoText::point3dText(point, text));
}

// Overload for directions, such as normals and axes, shown in the same three-part form as points.
// Callers needn't care which of the two types a getter returns.
void KedvoUiTdcDbObjectBase::addPointRow(const char* field, const PxGeVector3d& vector) {
    CString text;
    addFieldValue(field, KedvoText::point3dText(vector, text));
}

// Also used for plain numbers such as knots, bulges and the ellipse's radius ratio, which thus
// share the distance format.
void KedvoUiTdcDbObjectBase::addDistanceRow(const char* field, double value) {
    CString text;
    addFieldValue(field, KedvoText::distanceText(value, text));
}

// Separate from addDistanceRow because both take a double, so the type alone couldn't choose the
// right format.
void KedvoUiTdcDbObjectBase::addAngleRow(const char* field, double angle) {
    CString text;
    addFieldValue(field, KedvoText::angleText(angle, text));
}

// Adds the section of the first class that matches and stops there. The pointer's static type
// selects the addClassSection overload, so a new curve class needs both a test here and an
// overload. A class derived from one in this chain must be tested before it, or its base would
// match first. A curve matching none adds no section.
void KedvoUiTdcDbObjectBase::addCurveChain(PxDbCurve* curve) {
    if (auto* polyline2d = kedvoKindOf<PxDb2dPolyline>(curve))
        addClassSection(polyline2d);
    else if (auto* polyline3d = kedvoKindOf<PxDb3dPolyline>(curve))
        addClassSection(polyline3d);
    else if (auto* arc = kedvoKindOf<PxDbArc>(curve))
        addClassSection(arc);
    else if (auto* circle = kedvoKindOf<PxDbCircle>(curve))
        addClassSection(circle);
    else if (auto* ellipse = kedvoKindOf<PxDbEllipse>(curve))
        addClassSection(ellipse);
    else if (auto* leader = kedvoKindOf<PxDbLeader>(curve))
        addClassSection(leader);
    else if (auto* line = kedvoKindOf<PxDbLine>(curve))
        addClassSection(line);
    else if (auto* polyline = kedvoKindOf<PxDbPolyline>(curve))
        addClassSection(polyline);
    else if (auto* ray = kedvoKindOf<PxDbRay>(curve))
        addClassSection(ray);
    else if (auto* spline = kedvoKindOf<PxDbSpline>(curve))
        addClassSection(spline);
    else if (auto* xline = kedvoKindOf<PxDbXline>(curve))
        addClassSection(xline);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb2dPolyline* polyline) {
    // Indexed by the numeric value of the polyline type, so the order matters: 2 gives "Quadratic
    // Spline".
    static const char* const kTypes[] = {"Simple", "Fit Curve", "Quadratic Spline", "Cubic Spline"};
    const int type = static_cast<int>(polyline->polyType());
    addSectionHeader("PxDb2dPolyline");
    // The range check keeps a value outside the table from reading past its end.
    addFieldValue("2D Pline Type", type >= 0 && type < 4 ? kTypes[type] : "*Unknown*");
    addDistanceRow("Def Start Width", polyline->defaultStartWidth());
    addDistanceRow("Def End Width", polyline->defaultEndWidth());
    addBoolRow("Linetype Gen On", polyline->isLinetypeGenerationOn());
    addDistanceRow("Elevation", polyline->elevation());
    addDistanceRow("Thickness", polyline->thickness());
    addPointRow("Normal", polyline->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDb3dPolyline* polyline) {
    // One entry shorter than the table for 2D polylines, with no fit curve: here 1 means
    // "Quadratic Spline" and 2 "Cubic Spline". The two tables can't be shared.
    static const char* const kTypes[] = {"Simple", "Quadratic Spline", "Cubic Spline"};
    const int type = static_cast<int>(polyline->polyType());
    addSectionHeader("PxDb3dPolyline");
    addFieldValue("3D Pline Type", type >= 0 && type < 3 ? kTypes[type] : "*Unknown*");
}

// The angles go through addAngleRow and the lengths through addDistanceRow; mixing them up would
// compile but print in the wrong format.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbArc* arc) {
    addSectionHeader("PxDbArc");
    addPointRow("Center Pt", arc->center());
    addDistanceRow("Radius", arc->radius());
    addAngleRow("Start Angle", arc->startAngle());
    addAngleRow("End Angle", arc->endAngle());
    addDistanceRow("Thickness", arc->thickness());
    addPointRow("Normal", arc->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbCircle* circle) {
    addSectionHeader("PxDbCircle");
    addPointRow("Center Pt", circle->center());
    addDistanceRow("Radius", circle->radius());
    addDistanceRow("Thickness", circle->thickness());
    addPointRow("Normal", circle->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbEllipse* ellipse) {
    addSectionHeader("PxDbEllipse");
    addPointRow("Center Pt", ellipse->center());
    addPointRow("Major Axis", ellipse->majorAxis());
    addPointRow("Minor Axis", ellipse->minorAxis());
    // A ratio has no unit; it uses the distance row simply as a number format.
    addDistanceRow("Radius Ratio", ellipse->radiusRatio());
    addAngleRow("Start Angle", ellipse->startAngle());
    addAngleRow("End Angle", ellipse->endAngle());
    addPointRow("Normal", ellipse->normal());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbLeader* leader) {
    static const char* const kAnnotationTypes[] = {"Mtext", "Fcf", "Block Ref", "None"};
    addSectionHeader("PxDbLeader");
    CString field;
    for (int i = 0; i < leader->numVertices(); ++i) {
        // Numbers start at 1 and are padded to two places, giving "Vertex # 1" and "Vertex #12".
        field.Format("Vertex #%2d", i + 1);
        addPointRow(field, leader->vertexAt(i));
    }
    addSymbolNameRow("Dimstyle", leader->dimensionStyle());
    addBoolRow("Has Arrow Head", leader->hasArrowHead());
    addBoolRow("Has Hook Line", leader->hasHookLine());
    addBoolRow("Is Splined", leader->isSplined());
    addPointRow("Normal", leader->normal());
    // Kept as an integer because it serves twice, as table index and in the test for no annotation
    // below.
    const int type = static_cast<int>(leader->annoType());
    addFieldValue("Annotation", type >= 0 && type < 4 ? kAnnotationTypes[type] : "*Unknown*");
    // 3 is the "None" entry of the table, so there is no annotation to describe and the remaining
    // rows are left out. A value outside the table shows as unknown but still gets those rows.
    if (type == 3)
        return;
    addObjectIdRow("Annotation", leader->annotationObjId());
    addPointRow("Annotation Offset", leader->annotationOffset());
    addDistanceRow("Annotation Width", leader->annoWidth());
    addDistanceRow("Annotation Height", leader->annoHeight());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbLine* line) {
    addSectionHeader("PxDbLine");
    addPointRow("Start Pt", line->startPoint());
    addPointRow("End Pt", line->endPoint());
    addDistanceRow("Thickness", line->thickness());
    addPointRow("Normal", line->normal());
}

// Writes three kinds of section: the polyline as a whole, its vertices, and then one section per
// segment through addPolylineSegmentRows.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbPolyline* polyline) {
    addSectionHeader("PxDbPolyline");
    addBoolRow("Is Only Lines", polyline->isOnlyLines());
    addBoolRow("Is Closed", polyline->isClosed());
    addBoolRow("Has Pline Gen", polyline->hasPlinegen());
    addDistanceRow("Elevation", polyline->elevation());
    addDistanceRow("Thickness", polyline->thickness());
    double width = 0.0;
    // The row is present either way. When no constant width can be had it reads "False", and the
    // widths can be found in the segment sections.
    if (polyline->getConstantWidth(width) == Vstl::eOk)
        addDistanceRow("Constant Width", width);
    else
        addFieldValue("Constant Width", "False");
    addPointRow("Normal", polyline->normal());

    addSectionHeader("Vertices");
    const unsigned int count = polyline->numVerts();
    CString field;
    for (unsigned int i = 0; i < count; ++i) {
        PxGePoint3d point;
        // A vertex that can't be read is left out, but the numbering follows the index: if the
        // second of three fails, the rows are #1 and #3.
        if (polyline->getPointAt(i, point) != Vstl::eOk)
            continue;
        field.Format("Vertex #%u", i + 1);
        addPointRow(field, point);
    }
    // A closed polyline has one more segment, from the last vertex back to the first: four
    // vertices give four segments when closed and three when open. Zero is handled apart because
    // count is unsigned, and 0 - 1 would wrap round to a huge number of segments.
    const unsigned int segments = count == 0 ? 0 : (polyline->isClosed() ? count : count - 1);
    for (unsigned int i = 0; i < segments; ++i)
        addPolylineSegmentRows(polyline, i);
}

// segment is zero-based and must be below the segment count worked out by the caller; the heading
// shows it from 1. The part that depends on the segment type comes first, followed by bulge and
// widths, which are asked for whatever the type.
void KedvoUiTdcDbObjectBase::addPolylineSegmentRows(PxDbPolyline* polyline, unsigned int segment) {
    CString header;
    header.Format("Segment #%u", segment + 1);
    addSectionHeader(header);
    switch (polyline->segType(segment)) {
    case PxDbPolyline::kLine: {
        addFieldValue("Type", "Line");
        PxGeLineSeg3d line;
        // A failed query gives an error row in place of the geometry, and the method carries on
        // with the rows after the switch.
        if (polyline->getLineSegAt(segment, line) == Vstl::eOk) {
            addPointRow("Start Point", line.startPoint());
            addPointRow("End Point", line.endPoint());
        } else {
            addFieldValue("ERROR", "Could not get Line segment");
        }
        break;
    }
    case PxDbPolyline::kArc: {
        addFieldValue("Type", "Arc");
        PxGeCircArc3d arc;
        // The arc's values come from the geometry object filled in here, so they may be read only
        // when the call succeeds.
        if (polyline->getArcSegAt(segment, arc) == Vstl::eOk) {
            addPointRow("Center Point", arc.center());
            addPointRow("Start Point", arc.startPoint());
            addPointRow("End Point", arc.endPoint());
            addDistanceRow("Radius", arc.radius());
            addAngleRow("Start Angle", arc.startAng());
            addAngleRow("End Angle", arc.endAng());
            addPointRow("Normal", arc.normal());
        } else {
            addFieldValue("ERROR", "Could not get Line segment");
        }
        break;
    }
    // Coincident and empty segments have no geometry rows, just their type.
    case PxDbPolyline::kCoincident:
        addFieldValue("Type", "Coincident");
        break;
    case PxDbPolyline::kPoint: {
        addFieldValue("Type", "Point");
        PxGePoint3d point;
        // A point segment is read through its vertex, using the segment index as the vertex index.
        if (polyline->getPointAt(segment, point) == Vstl::eOk)
            addPointRow("Point", point);
        else
            addFieldValue("ERROR", "Could not get point");
        break;
    }
    case PxDbPolyline::kEmpty:
        addFieldValue("Type", "Empty");
        break;
    default:
        addFieldValue("Type", "*Unknown");
        break;
    }
    // Bulge and widths are queried separately, so that a failure in one still lets the other be
    // shown.
    double bulge = 0.0;
    if (polyline->getBulgeAt(segment, bulge) == Vstl::eOk)
        addDistanceRow("Bulge", bulge);
    else
        addFieldValue("ERROR", "Could not get bulge");
    double startWidth = 0.0, endWidth = 0.0;
    if (polyline->getWidthsAt(segment, startWidth, endWidth) == Vstl::eOk) {
        addDistanceRow("Start Width", startWidth);
        addDistanceRow("End Width", endWidth);
    } else {
        addFieldValue("ERROR", "Could not get widths");
    }
}

// A ray and an xline are described by the same two values, so the section heading is what tells
// them apart.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbRay* ray) {
    addSectionHeader("PxDbRay");
    addPointRow("Base Pt", ray->basePoint());
    addPointRow("Unit Dir", ray->unitDir());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbXline* xline) {
    addSectionHeader("PxDbXline");
    addPointRow("Base Pt", xline->basePoint());
    addPointRow("Unit Dir", xline->unitDir());
}

// Shows the control points and knots first and then, if the spline has fit data, the fit points.
// Both early returns come after the first part, so those rows are kept when fit data is absent or
// can't be read.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbSpline* spline) {
    addSectionHeader("PxDbSpline");
    int degree = 0;
    bool rational = false, closed = false, periodic = false;
    PxGePoint3dArray controlPoints;
    PxGeDoubleArray knots, weights;
    double controlPtTol = 0.0, knotTol = 0.0;
    // One call fills all the variables above. Several of them, such as the weights and tolerances,
    // are there because the call needs them and get no row.
    spline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights,
                         controlPtTol, knotTol);
    addBoolRow("Is Rational", rational);
    addIntRow("Degree", degree);
    CString field;
    for (int i = 0; i < controlPoints.length(); ++i) {
        field.Format("Control Pt #%2d", i + 1);
        addPointRow(field, controlPoints[i]);
    }
    // Knots are counted by their own array, since a spline has more knots than control points.
    for (int i = 0; i < knots.length(); ++i) {
        field.Format("Knot #%2d", i + 1);
        addDistanceRow(field, knots[i]);
    }
    if (!spline->hasFitData())
        return;
    PxGePoint3dArray fitPoints;
    double fitTolerance = 0.0;
    bool tangentsExist = false;
    PxGeVector3d startTangent, endTangent;
    PxGe::KnotParameterization knotParam{};
    // degree is used again as an output here. That doesn't affect the Degree row, which was added
    // earlier from the NURBS data.
    if (spline->getFitData(fitPoints, degree, fitTolerance, tangentsExist, startTangent, endTangent,
                           knotParam) != Vstl::eOk)
        return;
    for (int i = 0; i < fitPoints.length(); ++i) {
        field.Format("Fit Pt #%2d", i + 1);
        addPointRow(field, fitPoints[i]);
    }
    addDistanceRow("Fit Tolerance", fitTolerance);
    addPointRow("Start Tangent", startTangent);
    addPointRow("End Tangent", endTangent);
    // The parameterization is shown as its bare enum number, without a table of names.
    addIntRow("Knot Param", static_cast<int>(knotParam));
}
