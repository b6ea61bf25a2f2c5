/*
 * Receives the geometry an entity would draw and reports it as text instead. Each method prints
 * its call line first and then, for many primitives, its arguments through the file-local helpers,
 * which format a value and pass it to the world draw's static printers. Two shared flags act
 * independently: one shows call lines, the other parameter lines. No transform, clip or extents
 * state is kept, so coordinates are printed exactly as the entity passed them. Primitives return
 * false, which lets a caller carry on with the next one.
 */
#include "instruments/KedvoGiWorldGeometry.h"

#include "CString.h"
#include "PxGiPolyline.h"
#include "PxRxClass.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "util/KedvoText.h"

#include <iterator>

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoGiWorldGeometry, PxGiWorldGeometry)

namespace {

void printCall(const char* text) {
    // The static printer does not test a flag itself, so the geometry flag has to be checked here.
    if (KedvoGiWorldDraw::showWorldGeometryCalls)
        KedvoGiWorldDraw::printCall("WorldGeometry", text);
}

bool parametersShown() {
    return KedvoGiWorldDraw::showParameterValues;
}

// Leaves before formatting when values are hidden, so a large point list costs no text conversion;
// the other formatting helpers follow the same pattern.
void printPoint(const char* label, const PxGePoint3d& point) {
    if (!parametersShown())
        return;
    CString text;
    KedvoGiWorldDraw::printParameter(label, KedvoText::point3dText(point, text));
}

void printVector(const char* label, const PxGeVector3d& vector) {
    if (!parametersShown())
        return;
    CString text;
    // Vectors go through the point formatter, so both print in the same form.
    KedvoGiWorldDraw::printParameter(label, KedvoText::point3dText(vector, text));
}

void printDistance(const char* label, double value) {
    if (!parametersShown())
        return;
    CString text;
    KedvoGiWorldDraw::printParameter(label, KedvoText::distanceText(value, text));
}

void printAngle(const char* label, double angle) {
    if (!parametersShown())
        return;
    CString text;
    KedvoGiWorldDraw::printParameter(label, KedvoText::angleText(angle, text));
}

// The wide type holds both unsigned counts and signed entries unchanged: 4294967295 stays positive
// and -3 stays negative.
void printInteger(const char* label, long long value) {
    if (!parametersShown())
        return;
    CString text;
    text.Format("%lld", value);
    KedvoGiWorldDraw::printParameter(label, text);
}

void printBool(const char* label, bool value) {
    // No early return is needed, since the text is a constant and printParameter tests the flag
    // itself.
    KedvoGiWorldDraw::printParameter(label, value ? "True" : "False");
}

// For the pointers whose contents are not shown.
void printPresence(const char* label, const void* pointer) {
    // The pointer is only compared with null and is not dereferenced, so any data type can be
    // passed.
    KedvoGiWorldDraw::printParameter(label, pointer != nullptr ? "Not NULL" : "NULL");
}

// By arc type value.
constexpr const char* kArcTypeTexts[] = {"kPxGiArcSimple", "kPxGiArcSector", "kPxGiArcChord"};

void printArcType(PxGiArcType arcType) {
    const int type = arcType;
    // Three texts give valid indexes 0 to 2; the lower bound matters because the enum value has
    // been turned into a signed int. A value such as 3 prints as UNKNOWN.
    const bool known = type >= 0 && type < static_cast<int>(std::size(kArcTypeTexts));
    KedvoGiWorldDraw::printParameter("ARC TYPE", known ? kArcTypeTexts[type] : "UNKNOWN");
}

// "NUM PTS", then one line per point, numbered from 0.
void printPointList(std::uint32_t numPoints, const PxGePoint3d* points) {
    if (!parametersShown())
        return;
    printInteger("NUM PTS", numPoints);
    // The null test sits in the loop condition, so a null list still reports its count but reads
    // no points. With 3 points the lines are NUM PTS, PT [0], PT [1] and PT [2].
    for (std::uint32_t i = 0; points != nullptr && i < numPoints; ++i) {
        CString label;
        label.Format("PT [%u]", i);
        printPoint(label, points[i]);
    }
}

void printFaceList(std::uint32_t faceListSize, const std::int32_t* faceList) {
    if (!parametersShown())
        return;
    printInteger("FACE LIST SIZE", faceListSize);
    // The size counts list entries, not faces, and the entries are printed undecoded: the list 4,
    // 0, 1, 2, 3 has size 5 and gives FACE LIST [0] to FACE LIST [4]. A null list prints the size
    // alone.
    for (std::uint32_t i = 0; faceList != nullptr && i < faceListSize; ++i) {
        CString label;
        label.Format("FACE LIST [%u]", i);
        printInteger(label, faceList[i]);
    }
}

// Shared by mesh and shell so that both report the optional data in the same order; only whether
// each pointer is set is shown.
void printSurfaceData(const void* edgeData, const void* faceData, const void* vertexData) {
    printPresence("EDGE DATA", edgeData);
    printPresence("FACE DATA", faceData);
    printPresence("VERT DATA", vertexData);
}

} // namespace

KedvoGiWorldGeometry::~KedvoGiWorldGeometry() = default;

void KedvoGiWorldGeometry::getModelToWorldTransform(PxGeMatrix3d&) const {
    printCall("--> getModelToWorldTransform()");
}

void KedvoGiWorldGeometry::getWorldToModelTransform(PxGeMatrix3d&) const {
    printCall("--> getWorldToModelTransform()");
}

bool KedvoGiWorldGeometry::pushModelTransform(const PxGeMatrix3d&) {
    printCall("--> pushModelTransform(const PxGeMatrix3d)");
    // Reports success without keeping the matrix, so points printed after a push are not
    // transformed.
    return true;
}

bool KedvoGiWorldGeometry::pushModelTransform(const PxGeVector3d&) {
    printCall("--> pushModelTransform(const PxGeVector3d)");
    return true;
}

bool KedvoGiWorldGeometry::popModelTransform() {
    printCall("--> popModelTransform()");
    // No stack stands behind this, so a pop without a matching push also succeeds.
    return true;
}

PxGeMatrix3d KedvoGiWorldGeometry::pushPositionTransform(PxGiPositionTransformBehavior,
                                                         const PxGePoint3d&) {
    printCall("--> pushPositionTransform(behavior,offset)");
    // Identity fits a recorder that applies no transform: a caller that multiplies by the result
    // leaves its coordinates unchanged.
    return PxGeMatrix3d::kIdentity;
}

PxGeMatrix3d KedvoGiWorldGeometry::pushPositionTransform(PxGiPositionTransformBehavior,
                                                         const PxGePoint2d&) {
    printCall("--> pushPositionTransform(behavior,offset)");
    return PxGeMatrix3d::kIdentity;
}

PxGeMatrix3d KedvoGiWorldGeometry::pushScaleTransform(PxGiScaleTransformBehavior,
                                                      const PxGePoint3d&) {
    printCall("--> pushScaleTransform(behavior,extents)");
    return PxGeMatrix3d::kIdentity;
}

PxGeMatrix3d KedvoGiWorldGeometry::pushScaleTransform(PxGiScaleTransformBehavior,
                                                      const PxGePoint2d&) {
    printCall("--> pushScaleTransform(behavior,extents)");
    return PxGeMatrix3d::kIdentity;
}

PxGeMatrix3d KedvoGiWorldGeometry::pushOrientationTransform(PxGiOrientationTransformBehavior) {
    printCall("--> pushOrientationTransform(behavior)");
    return PxGeMatrix3d::kIdentity;
}

bool KedvoGiWorldGeometry::circle(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint,
                                  const PxGePoint3d& thirdPoint) {
    printCall("--> circle(pt1, pt2, pt3)");
    printPoint("PT 1", firstPoint);
    printPoint("PT 2", secondPoint);
    printPoint("PT 3", thirdPoint);
    // False means carry on; polylines below shows the convention, stopping at the first true.
    return false;
}

bool KedvoGiWorldGeometry::circle(const PxGePoint3d& center, double radius,
                                  const PxGeVector3d& normal) {
    printCall("--> circle(center, radius, normal)");
    printPoint("CENTER PT", center);
    printDistance("RADIUS", radius);
    printVector("NORMAL", normal);
    return false;
}

bool KedvoGiWorldGeometry::circularArc(const PxGePoint3d& start, const PxGePoint3d& point,
                                       const PxGePoint3d& end, PxGiArcType arcType) {
    printCall("--> circularArc(pt1, pt2, pt3, arcType)");
    printPoint("PT 1", start);
    printPoint("PT 2", point);
    printPoint("PT 3", end);
    // The type is printed even when point values are hidden only if the parameter flag allows it,
    // because the check is made in printParameter.
    printArcType(arcType);
    return false;
}

bool KedvoGiWorldGeometry::circularArc(const PxGePoint3d& center, double radius,
                                       const PxGeVector3d& normal, const PxGeVector3d& startVector,
                                       double sweepAngle, PxGiArcType arcType) {
    printCall("--> circularArc(center, radius, normal, startVec, sweepAngle, arcType)");
    printPoint("CENTER", center);
    printDistance("RADIUS", radius);
    printVector("NORMAL", normal);
    printVector("START VEC", startVector);
    // Goes through the angle formatter, unlike the radius, which is formatted as a distance.
    printAngle("SWEEP ANG", sweepAngle);
    printArcType(arcType);
    return false;
}

bool KedvoGiWorldGeometry::polyline(const PxGiPolyline& polyline) {
    printCall("--> polyline(polyline)");
    // The parameter hides the method of the same name, so this-> is needed to reach the overload.
    // Forwarding to it keeps the printing of points in one place, and makes one polyline object
    // produce two call lines.
    return this->polyline(polyline.points(), polyline.vertexList(), polyline.normal(),
                          polyline.baseSubEntMarker());
}

// The last argument, the marker, is unnamed and its value is not printed.
bool KedvoGiWorldGeometry::polyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                                    const PxGeVector3d* normal, std::intptr_t) {
    printCall("--> polyline(numPoints, ptArray, normal, baseSubEntMarker)");
    printPointList(numPoints, vertexList);
    // The normal is optional; when it is null no NORMAL line appears, rather than a made-up
    // direction.
    if (normal != nullptr)
        printVector("NORMAL", *normal);
    return false;
}

bool KedvoGiWorldGeometry::polylines(std::uint32_t numPolylines, const PxGiPolyline* polylines) {
    printCall("--> polylines(nbPolylines, pPolylines)");
    // A null array ends the loop at once, leaving only the call line whatever the count says.
    for (std::uint32_t i = 0; polylines != nullptr && i < numPolylines; ++i) {
        // Each element takes the object overload, which prints its own line and then that of the
        // array overload, so two polylines give 1 + 2 * 2 = 5 call lines. As that overload returns
        // false, the whole array is visited.
        if (polyline(polylines[i]))
            return true;
    }
    return false;
}

bool KedvoGiWorldGeometry::polygon(std::uint32_t numPoints, const PxGePoint3d* vertexList) {
    printCall("--> polygon(numPoints, ptArray)");
    // Points are listed as given; a closing edge back to the first point is not added to the
    // output.
    printPointList(numPoints, vertexList);
    return false;
}

bool KedvoGiWorldGeometry::polyPolygon(std::uint32_t, const std::uint32_t*, const PxGePoint3d*,
                                       const std::uint32_t*, const PxGePoint3d*,
                                       const PxCmEntityColor*, const PxDbObjectId*,
                                       const PxCmEntityColor*, const double*) {
    // Prints the call line alone, even while parameter values are shown, since none of the
    // arguments are read.
    printCall("--> polyPolygon (numPolygonIndices,numPolygonPositions,polygonPositions,"
              "numPolygonPoints,outlineColors,outlineTypes,fillColors,fillOpacities)");
    return false;
}

bool KedvoGiWorldGeometry::mesh(std::uint32_t rows, std::uint32_t columns,
                                const PxGePoint3d* vertexList, const PxGiEdgeData* edgeData,
                                const PxGiFaceData* faceData, const PxGiVertexData* vertexData) {
    printCall("--> mesh(rows, cols, pts, edges, faces, vertexData)");
    printInteger("ROWS", rows);
    printInteger("COLUMNS", columns);
    // The vertices form a grid stored as one flat array, so the count is the product: 3 rows and 4
    // columns print NUM PTS 12 and PT [0] to PT [11].
    printPointList(rows * columns, vertexList);
    printSurfaceData(edgeData, faceData, vertexData);
    return false;
}

bool KedvoGiWorldGeometry::shell(std::uint32_t numVertices, const PxGePoint3d* vertexList,
                                 std::uint32_t faceListSize, const std::int32_t* faceList,
                                 const PxGiEdgeData* edgeData, const PxGiFaceData* faceData,
                                 const PxGiVertexData* vertexData, const resbuf*) {
    printCall("--> shell(nbVertex, pts, faceListSize, faceList, edges, faces, vertexData, resbuf)");
    // Vertices and face entries have separate counts and separate null checks, so either list can
    // be absent while the other is still printed.
    printPointList(numVertices, vertexList);
    printFaceList(faceListSize, faceList);
    printSurfaceData(edgeData, faceData, vertexData);
    return false;
}

bool KedvoGiWorldGeometry::text(const PxGePoint3d& position, const PxGeVector3d& normal,
                                const PxGeVector3d& direction, const char* message,
                                std::int32_t length, bool raw, const PxGiTextStyle&) {
    printCall("--> text(position, normal, msg, len, raw, textStyle)");
    printPoint("POSITION", position);
    printVector("NORMAL", normal);
    printVector("DIRECTION", direction);
    // A null message becomes an empty string, because passing null to a %s conversion is
    // undefined.
    KedvoGiWorldDraw::printParameter("MSG", message != nullptr ? message : "");
    // The length is signed and printed as passed, so a negative value remains visible as such.
    printInteger("LENGTH", length);
    printBool("RAW", raw);
    return false;
}

bool KedvoGiWorldGeometry::text(const PxGePoint3d& position, const PxGeVector3d& normal,
                                const PxGeVector3d& direction, double height, double width,
                                double oblique, const char* message) {
    printCall("--> text(position, normal, dir, ht, wd, obliq, msg)");
    printPoint("POSITION", position);
    printVector("NORMAL", normal);
    printVector("DIRECTION", direction);
    printDistance("HEIGHT", height);
    printDistance("WDITH", width);
    // The slant is an angle and uses the angle formatter, while height and width use the distance
    // one.
    printAngle("OBLIQUE", oblique);
    KedvoGiWorldDraw::printParameter("MSG", message != nullptr ? message : "");
    return false;
}

bool KedvoGiWorldGeometry::xline(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint) {
    printCall("--> xline(pt1, pt2)");
    printPoint("PT1", firstPoint);
    printPoint("PT2", secondPoint);
    return false;
}

bool KedvoGiWorldGeometry::ray(const PxGePoint3d& start, const PxGePoint3d& otherPoint) {
    printCall("--> ray(start, otherPt)");
    printPoint("START PT", start);
    printPoint("OTHER PT", otherPoint);
    return false;
}

bool KedvoGiWorldGeometry::pline(const PxDbPolyline&, std::uint32_t fromIndex,
                                 std::uint32_t numSegs) {
    printCall("--> pline(PxDbPolyline&, fromIndex, numSegs)");
    // Only the requested range is reported; the polyline itself is not read, so its vertices do
    // not appear.
    printInteger("FROM INDEX", fromIndex);
    printInteger("NUM SEGS", numSegs);
    return false;
}

bool KedvoGiWorldGeometry::draw(PxGiDrawable*) {
    printCall("--> draw()");
    // The drawable is not asked to draw itself, so calls it would make do not show up in the
    // output.
    return true;
}

bool KedvoGiWorldGeometry::image(const PxGiImageBGRA32&, const PxGePoint3d&, const PxGeVector3d&,
                                 const PxGeVector3d&, PxGiTransparencyMode) {
    printCall("--> image(imageSource,position,width,height,transparencyMode");
    // Like the next two primitives, this reports only that it was called; its arguments are not
    // examined.
    return false;
}

bool KedvoGiWorldGeometry::rowOfDots(int, const PxGePoint3d&, const PxGeVector3d&) {
    printCall("--> rowOfDots(count,start,step)");
    return false;
}

bool KedvoGiWorldGeometry::ellipticalArc(const PxGePoint3d&, const PxGeVector3d&, double, double,
                                         double, double, double, PxGiArcType) {
    printCall("--> ellipticalArc(center,normal,majorAxisLength,minorAxisLength,"
              "startDegreeInRads,endDegreeInRads,tiltDegreeInRads,arcType)");
    return false;
}

bool KedvoGiWorldGeometry::pushClipBoundary(PxGiClipBoundary*) {
    printCall("--> pushClipBoundary()");
    // Accepts the boundary without keeping it, so geometry recorded afterwards is not clipped.
    return true;
}

void KedvoGiWorldGeometry::popClipBoundary() {
    // Only prints, so an extra pop has no state to upset.
    printCall("--> popClipBoundary()");
}

bool KedvoGiWorldGeometry::edge(const PxGeCurve2dPtrArray&) {
    printCall("--> edge(edge)");
    return false;
}

void KedvoGiWorldGeometry::setExtents(const PxGePoint3d* newExtents) {
    printCall("--> setExtents(pNewExtents)");
    // Null is allowed and leaves just the call line.
    if (newExtents == nullptr)
        return;
    // A non-null pointer must address two points in a row, the minimum corner at index 0 and the
    // maximum at index 1; their order is not checked.
    printPoint("EXTMIN", newExtents[0]);
    printPoint("EXTMAX", newExtents[1]);
}

void KedvoGiWorldGeometry::setModelToWorldTransform(const PxGeMatrix3d&) {
    // The matrix is not stored, so setting it has no effect on the points printed later.
    printCall("--> setModelToWorldTransform()");
}
