/*
 * Runs one query or edit of a curve per test function and shows the outcome as command line text,
 * markers or new entities. Apart from testIsClosed, which takes a single pick, the tests hand a
 * lambda to forEachCurve, which does the picking, closing and looping. The lambda asks for its
 * input, calls the curve and passes status and value to a report helper. Its bool means "go on",
 * not "succeeded": a query the curve refuses still returns true, while an unanswered question
 * returns false and ends the command.
 */
#include "testcommands/KedvoCurveTests.h"

#include "CString.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbSpline.h"
#include "PxGePlane.h"
#include "PxUtPrintf.h"
#include "testcommands/KedvoCurveTestTools.h"
#include "testcommands/KedvoTestMarkers.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrPoint.h"

#include <functional>

using namespace KedvoCurveTest;

namespace {

// Colour 4 marks a point found by a query. Colours 1 and 2 tell apart two rays that start at the
// same base, either the two derivatives or the two plane axes; those pairs belong to different
// tests, so they can share numbers.
constexpr int kPointColor = 4;
constexpr int kFirstDerivColor = 1;
constexpr int kSecondDerivColor = 2;
constexpr int kUAxisColor = 1;
constexpr int kVAxisColor = 2;

// Runs the body on each picked curve until the user stops picking or the body answers false
// (an input was not given); the curve is closed after every pass.
void forEachCurve(const std::function<bool(PxDbCurve*)>& body) {
    while (PxDbCurve* curve = pickCurve()) {
        // The body must neither close the curve nor keep the pointer, because the curve is closed
        // right after it, also when the body has upgraded it to write. The answer is held in a
        // variable so that the close comes before the loop can be left.
        bool goOn = body(curve);
        curve->close();
        if (!goOn)
            return;
    }
}

// A parameter asked after the curve's parameter range is shown.
bool askParamOf(const PxDbCurve* curve, double& param) {
    // The range comes first because the parameters that make sense differ from curve to curve.
    // Callers return false from their lambda when this does, which ends the picking.
    printParamInterval(curve);
    return askParam(param);
}

const char* boolText(bool value) {
    return value ? "True" : "False";
}

// "PT" and a marker, or the error.
void reportPoint(Vstl::ErrorStatus status, const PxGePoint3d& point) {
    // After a failed query the point is no answer, so it is neither printed nor marked.
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    printPointResult("PT", point);
    kedvoMarkPoint(point, kPointColor);
}

void reportParam(Vstl::ErrorStatus status, double param) {
    // Callers start param at 0, which could pass for a real parameter, so the status decides
    // whether the number is shown.
    if (status != Vstl::eOk)
        KedvoTools::printErrorStatus(status);
    else
        printParamResults("PARAM", param);
}

void reportDist(Vstl::ErrorStatus status, double dist) {
    CString text;
    if (status != Vstl::eOk)
        KedvoTools::printErrorStatus(status);
    else
        printResult("DIST", KedvoText::distanceText(dist, text));
}

// The start or end parameter: as a number and an angle, or the error text.
void reportEndParam(const char* label, Vstl::ErrorStatus status, double param) {
    // Unlike reportParam, the error goes beside the label: two queries run in a row and the user
    // must see which of them failed.
    if (status == Vstl::eOk)
        printParamResults(label, param);
    else
        printResult(label, vstlErrorStatusText(status));
}

void reportEndPoint(const char* label, Vstl::ErrorStatus status, const PxGePoint3d& point) {
    // Prints without drawing, because testStartEndPoint needs both ends before it can choose the
    // markers.
    if (status == Vstl::eOk)
        printPointResult(label, point);
    else
        printResult(label, vstlErrorStatusText(status));
}

// Both derivatives at a base point, each drawn as a ray from it.
template <typename At>
void reportDerivs(const PxDbCurve* curve, const At& at, const PxGePoint3d& base) {
    // The type of at, a double parameter or a PxGePoint3d, selects the overload of both derivative
    // queries. The base is passed separately because a parameter alone does not say where the rays
    // start.
    PxGeVector3d first;
    Vstl::ErrorStatus status = curve->getFirstDeriv(at, first);
    printVectorResult("FIRST DERIV", status, first);
    if (status == Vstl::eOk)
        markDirection(base, first, kFirstDerivColor);
    PxGeVector3d second;
    // Asked even when the first derivative failed; each query has its own status and its own ray.
    status = curve->getSecondDeriv(at, second);
    printVectorResult("SECOND DERIV", status, second);
    if (status == Vstl::eOk)
        markDirection(base, second, kSecondDerivColor);
}

// A new curve of the host, added to the drawing, or the error.
void reportNewCurve(Vstl::ErrorStatus status, PxDbEntity* curve) {
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        // Nothing has been added to the drawing yet, so the curve is still owned here. Callers
        // start the pointer at nullptr, which makes the delete harmless when the query did not set
        // it.
        delete curve;
        return;
    }
    // Success without a curve is accepted and adds nothing.
    if (curve != nullptr)
        appendNewCurve(curve);
}

void reportSegments(Vstl::ErrorStatus status, PxDbVoidPtrArray& segments) {
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        // The array holds bare void pointers and cannot destroy what they point to, so segments
        // made before the failure have to be deleted explicitly.
        deleteCurves(segments);
        return;
    }
    appendSegments(segments);
}

// Write access for the extend tests; false (reported) when the curve cannot be changed.
bool upgradeToWrite(PxDbCurve* curve) {
    // pickCurve gives a curve open for read, so this has to come before extend. A false does not
    // stop the command: the callers skip the extend and go on to the next pick.
    if (curve->upgradeOpen() == Vstl::eOk)
        return true;
    pxutPrintf("\nERROR: couldn't open curve for write!");
    return false;
}

// The view direction in world coordinates; the zero vector when it cannot be read.
PxGeVector3d viewDirection() {
    PxGeVector3d direction(0, 0, 0);
    // On failure a fresh zero vector is returned instead of the local one, so a partly written
    // direction cannot get out.
    if (KedvoTools::getViewDirection(direction) != Vstl::eOk)
        return PxGeVector3d(0, 0, 0);
    PxGeVector3d world;
    // The direction is read in user coordinates, while the curves are queried in world
    // coordinates.
    KedvoTools::ucsToWcsVector(world, direction);
    return world;
}

PxGePlane currentUcsPlane() {
    // Read from the working database at the moment of the call. The projection tests call it once
    // before their loop, so the curves of one run share a plane even if the user coordinate system
    // changes between picks.
    PxGePlane plane;
    KedvoTools::ucsPlane(plane, pxdbHostApplicationServices()->workingDatabase());
    return plane;
}

} // namespace

namespace KedvoCurveTests {

void testIsClosed() {
    // One pick and three answers without forEachCurve, so the curve has to be closed here.
    PxDbCurve* curve = pickCurve();
    if (curve == nullptr)
        return;
    pxutPrintf("\nIS CLOSED:   %s", boolText(curve->isClosed()));
    pxutPrintf("\nIS PERIODIC: %s", boolText(curve->isPeriodic()));
    pxutPrintf("\nIS PLANAR:   %s", boolText(curve->isPlanar()));
    curve->close();
}

void testGetPlane() {
    forEachCurve([](PxDbCurve* curve) {
        PxGePlane plane;
        PxDb::Planarity planarity = PxDb::kNonPlanar;
        Vstl::ErrorStatus status = curve->getPlane(plane, planarity);
        // A curve that gives no plane is reported and the next one can be picked; the plane is not
        // read in that case.
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            return true;
        }
        PxGePoint3d origin;
        PxGeVector3d uAxis;
        PxGeVector3d vAxis;
        plane.get(origin, uAxis, vAxis);
        printResult("PLANE TYPE", planarityText(planarity));
        printPointResult("ORIGIN", origin);
        // Both vectors are formatted into this one buffer, so U is printed before V is formatted.
        CString text;
        printResult("U VEC", KedvoText::point3dText(uAxis, text));
        printResult("V VEC", KedvoText::point3dText(vAxis, text));
        markDirection(origin, uAxis, kUAxisColor);
        markDirection(origin, vAxis, kVAxisColor);
        return true;
    });
}

void testStartEndParam() {
    forEachCurve([](PxDbCurve* curve) {
        double start = 0;
        Vstl::ErrorStatus status = curve->getStartParam(start);
        reportEndParam("START PARAM", status, start);
        double end = 0;
        // Queried whatever the start gave, so a curve with only one readable end still shows that
        // end.
        status = curve->getEndParam(end);
        reportEndParam("END PARAM", status, end);
        return true;
    });
}

void testStartEndPoint() {
    forEachCurve([](PxDbCurve* curve) {
        PxGePoint3d start;
        Vstl::ErrorStatus startStatus = curve->getStartPoint(start);
        reportEndPoint("START PT", startStatus, start);
        PxGePoint3d end;
        Vstl::ErrorStatus endStatus = curve->getEndPoint(end);
        reportEndPoint("END PT", endStatus, end);
        // Both statuses are kept until here because the choice depends on the pair. Ends that both
        // lie at (5,0,0) give one marker of colour 3; ends at (0,0,0) and (5,0,0) give colour 1
        // and colour 2; if the end could not be read, just the start is marked.
        for (const PointMarker& marker :
             endPointMarkers(startStatus == Vstl::eOk, start, endStatus == Vstl::eOk, end))
            kedvoMarkPoint(marker.point, marker.colorIndex);
        return true;
    });
}

void testPointAtParam() {
    forEachCurve([](PxDbCurve* curve) {
        double param = 0;
        if (!askParamOf(curve, param))
            return false;
        PxGePoint3d point;
        Vstl::ErrorStatus status = curve->getPointAtParam(param, point);
        reportPoint(status, point);
        return true;
    });
}

void testParamAtPoint() {
    // One prompt serves the whole run. Capturing it by reference works because forEachCurve calls
    // the lambda before this function returns and does not keep it.
    KedvoUiPrPoint prompt("Point on curve");
    forEachCurve([&prompt](PxDbCurve* curve) {
        PxGePoint3d point;
        if (!askPoint(prompt, point))
            return false;
        double param = 0;
        Vstl::ErrorStatus status = curve->getParamAtPoint(point, param);
        reportParam(status, param);
        return true;
    });
}

void testDistAtParam() {
    forEachCurve([](PxDbCurve* curve) {
        double param = 0;
        if (!askParamOf(curve, param))
            return false;
        double dist = 0;
        Vstl::ErrorStatus status = curve->getDistAtParam(param, dist);
        reportDist(status, dist);
        return true;
    });
}

// The reverse query of testDistAtParam: a distance printed there can be typed in here to compare
// the parameters. No range is shown before the question, as it is for parameters.
void testParamAtDist() {
    forEachCurve([](PxDbCurve* curve) {
        double dist = 0;
        if (!askDist("Distance", dist))
            return false;
        double param = 0;
        Vstl::ErrorStatus status = curve->getParamAtDist(dist, param);
        reportParam(status, param);
        return true;
    });
}

void testDistAtPoint() {
    KedvoUiPrPoint prompt("Point on curve");
    forEachCurve([&prompt](PxDbCurve* curve) {
        PxGePoint3d point;
        if (!askPoint(prompt, point))
            return false;
        double dist = 0;
        Vstl::ErrorStatus status = curve->getDistAtPoint(point, dist);
        reportDist(status, dist);
        return true;
    });
}

void testPointAtDist() {
    forEachCurve([](PxDbCurve* curve) {
        double dist = 0;
        if (!askDist("Distance", dist))
            return false;
        PxGePoint3d point;
        Vstl::ErrorStatus status = curve->getPointAtDist(dist, point);
        reportPoint(status, point);
        return true;
    });
}

void testDerivsAtParam() {
    forEachCurve([](PxDbCurve* curve) {
        double param = 0;
        if (!askParamOf(curve, param))
            return false;
        PxGePoint3d base;
        // The derivatives may still be available when the point is not, so the test goes on and
        // draws the rays from the origin; the message tells the user that their position then
        // means nothing.
        if (curve->getPointAtParam(param, base) != Vstl::eOk) {
            pxutPrintf("\nERROR: getPointAtParam() failed, using origin...");
            base = PxGePoint3d::kOrigin;
        }
        reportDerivs(curve, param, base);
        return true;
    });
}

void testDerivsAtPoint() {
    KedvoUiPrPoint prompt("Point on curve");
    forEachCurve([&prompt](PxDbCurve* curve) {
        PxGePoint3d point;
        if (!askPoint(prompt, point))
            return false;
        // The picked point is both the place of the query and the start of the rays. It is not
        // moved onto the curve first, so a point beside the curve reaches the query as picked.
        reportDerivs(curve, point, point);
        return true;
    });
}

void testClosestPoint() {
    KedvoUiPrPoint prompt("Point");
    forEachCurve([&prompt](PxDbCurve* curve) {
        PxGePoint3d given;
        if (!askPoint(prompt, given))
            return false;
        PxGePoint3d onCurve;
        Vstl::ErrorStatus status = curve->getClosestPointTo(given, onCurve, false);
        // The marker goes on the point found on the curve, not on the one the user gave.
        reportPoint(status, onCurve);
        return true;
    });
}

void testClosestPointProjected() {
    // Read once before the picking starts, so changing the view between two picks does not change
    // the direction used.
    const PxGeVector3d direction = viewDirection();
    KedvoUiPrPoint prompt("Point");
    forEachCurve([&prompt, &direction](PxDbCurve* curve) {
        PxGePoint3d given;
        if (!askPoint(prompt, given))
            return false;
        PxGePoint3d onCurve;
        Vstl::ErrorStatus status = curve->getClosestPointTo(given, direction, onCurve, false);
        reportPoint(status, onCurve);
        return true;
    });
}

void testOrthoProjectedCurve() {
    const PxGePlane plane = currentUcsPlane();
    forEachCurve([&plane](PxDbCurve* curve) {
        // The query fills a PxDbCurve pointer by reference, so the variable needs exactly that
        // type; it becomes an entity pointer on the way into reportNewCurve.
        PxDbCurve* projected = nullptr;
        Vstl::ErrorStatus status = curve->getOrthoProjectedCurve(plane, projected);
        reportNewCurve(status, projected);
        return true;
    });
}

void testProjectedCurve() {
    const PxGePlane plane = currentUcsPlane();
    const PxGeVector3d direction = viewDirection();
    forEachCurve([&plane, &direction](PxDbCurve* curve) {
        PxDbCurve* projected = nullptr;
        Vstl::ErrorStatus status = curve->getProjectedCurve(plane, direction, projected);
        reportNewCurve(status, projected);
        return true;
    });
}

void testOffsetCurves() {
    forEachCurve([](PxDbCurve* curve) {
        double dist = 0;
        if (!askDist("Offset Distance", dist))
            return false;
        PxDbVoidPtrArray offsets;
        Vstl::ErrorStatus status = curve->getOffsetCurves(dist, offsets);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            // One offset can yield several curves, and some may exist although the call failed;
            // they are not in the drawing and must be deleted.
            deleteCurves(offsets);
        } else {
            appendNewCurves(offsets);
        }
        return true;
    });
}

void testGetSpline() {
    forEachCurve([](PxDbCurve* curve) {
        PxDbSpline* spline = nullptr;
        Vstl::ErrorStatus status = curve->getSpline(spline);
        reportNewCurve(status, spline);
        return true;
    });
}

void testSplitAtParams() {
    forEachCurve([](PxDbCurve* curve) {
        // Printed once here rather than through askParamOf, because several parameters are asked
        // after it.
        printParamInterval(curve);
        PxGeDoubleArray params;
        if (!askParams(params))
            return false;
        PxDbVoidPtrArray segments;
        Vstl::ErrorStatus status = curve->getSplitCurves(params, segments);
        // The picked curve is neither changed nor erased, so the coloured segments are added on
        // top of it.
        reportSegments(status, segments);
        return true;
    });
}

void testSplitAtPoints() {
    forEachCurve([](PxDbCurve* curve) {
        PxGePoint3dArray points;
        if (!askPoints(points))
            return false;
        PxDbVoidPtrArray segments;
        Vstl::ErrorStatus status = curve->getSplitCurves(points, segments);
        reportSegments(status, segments);
        return true;
    });
}

void testExtendToParam() {
    forEachCurve([](PxDbCurve* curve) {
        double param = 0;
        if (!askParamOf(curve, param))
            return false;
        // The upgrade waits until the parameter is known, so the curve is not held for write
        // during the question. Whatever status extend returns is printed.
        if (upgradeToWrite(curve))
            KedvoTools::printErrorStatus(curve->extend(param));
        return true;
    });
}

void testExtendToPoint() {
    KedvoUiPrPoint prompt("Point to extend to");
    forEachCurve([&prompt](PxDbCurve* curve) {
        bool fromStart = true;
        // Any result other than 3 counts as unanswered and ends the command before a point is
        // asked.
        if (KedvoTools::promptYesNo("Extend from start ", true, fromStart) != 3)
            return false;
        PxGePoint3d point;
        if (!askPoint(prompt, point))
            return false;
        if (upgradeToWrite(curve))
            KedvoTools::printErrorStatus(curve->extend(fromStart, point));
        return true;
    });
}

void testGetArea() {
    forEachCurve([](PxDbCurve* curve) {
        double area = 0;
        Vstl::ErrorStatus status = curve->getArea(area);
        CString text;
        // The area goes through the same text function as the distances; after a failure the
        // starting 0 is not printed.
        if (status != Vstl::eOk)
            KedvoTools::printErrorStatus(status);
        else
            pxutPrintf("\nAREA: %s", KedvoText::distanceText(area, text));
        return true;
    });
}

} // namespace KedvoCurveTests
