// The building blocks of the curve tests: picking a curve, asking for parameters, points and
// distances, printing results, and marking points, directions and new curves in the drawing.
#pragma once

#include "PxArray.h"
#include "PxDbCurve.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

class KedvoUiPrPoint;

namespace KedvoCurveTest {

// "Select PxDbCurve" until a curve is picked; the curve open for read, or null when the
// question is not answered with a pick or the curve cannot be opened.
PxDbCurve* pickCurve();

// The curve's parameter range as numbers and as angles, or "UNSPECIFIED".
void printParamInterval(const PxDbCurve* curve);
// One parameter, as an angle or a distance as the user chooses; false when not answered.
bool askParam(double& param);
// Parameters until RETURN; false when a question is cancelled.
bool askParams(PxGeDoubleArray& params);
// The prompt's point in world coordinates; false when not answered.
bool askPoint(KedvoUiPrPoint& prompt, PxGePoint3d& point);
// "Point on curve" until RETURN, in world coordinates; false when cancelled.
bool askPoints(PxGePoint3dArray& points);
bool askDist(const char* message, double& dist);

// "label : value", the label in 20 columns.
void printResult(const char* label, const char* value);
void printPointResult(const char* label, const PxGePoint3d& point);
void printParamResults(const char* label, double param);
// The vector, or the error text when the query failed.
void printVectorResult(const char* label, Vstl::ErrorStatus status, const PxGeVector3d& vector);

const char* planarityText(int planarity);

// A ray from the point along the vector; a zero-length vector is reported instead.
void markDirection(const PxGePoint3d& point, const PxGeVector3d& vector, int colorIndex);

struct PointMarker {
    PxGePoint3d point;
    int colorIndex;
};
// The markers of a curve's ends: one of colour 3 where the two ends meet, else colour 1 at
// the start and 2 at the end, each only when it was read.
PxArray<PointMarker> endPointMarkers(bool hasStart, const PxGePoint3d& start, bool hasEnd,
                                     const PxGePoint3d& end);

// A curve the host made, in colour 1, into the current space; deleted when that fails.
void appendNewCurve(PxDbEntity* curve);
// The new curves, each in colour 1, into the current space.
void appendNewCurves(PxDbVoidPtrArray& curves);
// Split segments coloured 1, 2, 3 ... in order (null entries neither added nor counted).
void appendSegments(PxDbVoidPtrArray& segments);
// Deletes the entities of the array.
void deleteCurves(PxDbVoidPtrArray& curves);

} // namespace KedvoCurveTest
