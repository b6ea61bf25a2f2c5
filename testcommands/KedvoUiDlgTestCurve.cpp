/*
 * Runs curve tests from a modal dialog. The message map routes a click to its handler, the handler
 * picks a header text and a test function from KedvoCurveTests, and runTest() does the rest. The
 * dialog has no data members of its own, so nothing is carried from one click to the next here.
 * kedvoTestCurve() is the way in: it puts the module's resources in place, then keeps the dialog
 * running until the user closes it.
 */
#include "testcommands/KedvoUiDlgTestCurve.h"

#include "CWnd.h"
#include "PxUtPrintf.h"
#include "afxdll.h"
#include "res/resource.h"
#include "testcommands/KedvoCurveTests.h"
#include "util/KedvoModuleInstance.h"

using namespace KedvoCurveTests;

// A button reaches its test through three matching parts: the control id in the dialog resource,
// an entry here and a handler declared in the class. Without the entry a click has no effect, and
// neither the build nor the run reports it.
BEGIN_MESSAGE_MAP(KedvoUiDlgTestCurve, CPxUiDialog)
ON_BN_CLICKED(IDC_KEDVO_CURVE_IS_CLOSED, &KedvoUiDlgTestCurve::OnIsClosed)
ON_BN_CLICKED(IDC_KEDVO_CURVE_GET_PLANE, &KedvoUiDlgTestCurve::OnGetPlane)
ON_BN_CLICKED(IDC_KEDVO_CURVE_START_END_PARAM, &KedvoUiDlgTestCurve::OnStartEndParam)
ON_BN_CLICKED(IDC_KEDVO_CURVE_START_END_POINT, &KedvoUiDlgTestCurve::OnStartEndPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_POINT_AT_PARAM, &KedvoUiDlgTestCurve::OnPointAtParam)
ON_BN_CLICKED(IDC_KEDVO_CURVE_PARAM_AT_POINT, &KedvoUiDlgTestCurve::OnParamAtPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_DIST_AT_PARAM, &KedvoUiDlgTestCurve::OnDistAtParam)
ON_BN_CLICKED(IDC_KEDVO_CURVE_PARAM_AT_DIST, &KedvoUiDlgTestCurve::OnParamAtDist)
ON_BN_CLICKED(IDC_KEDVO_CURVE_DIST_AT_POINT, &KedvoUiDlgTestCurve::OnDistAtPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_POINT_AT_DIST, &KedvoUiDlgTestCurve::OnPointAtDist)
ON_BN_CLICKED(IDC_KEDVO_CURVE_DERIVS_AT_PARAM, &KedvoUiDlgTestCurve::OnDerivsAtParam)
ON_BN_CLICKED(IDC_KEDVO_CURVE_DERIVS_AT_POINT, &KedvoUiDlgTestCurve::OnDerivsAtPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_CLOSEST_POINT, &KedvoUiDlgTestCurve::OnClosestPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_CLOSEST_POINT_PROJ, &KedvoUiDlgTestCurve::OnClosestPointProjected)
ON_BN_CLICKED(IDC_KEDVO_CURVE_ORTHO_PROJECTED, &KedvoUiDlgTestCurve::OnOrthoProjectedCurve)
ON_BN_CLICKED(IDC_KEDVO_CURVE_PROJECTED, &KedvoUiDlgTestCurve::OnProjectedCurve)
ON_BN_CLICKED(IDC_KEDVO_CURVE_OFFSET, &KedvoUiDlgTestCurve::OnOffsetCurves)
ON_BN_CLICKED(IDC_KEDVO_CURVE_GET_SPLINE, &KedvoUiDlgTestCurve::OnGetSpline)
ON_BN_CLICKED(IDC_KEDVO_CURVE_SPLIT_PARAMS, &KedvoUiDlgTestCurve::OnSplitAtParams)
ON_BN_CLICKED(IDC_KEDVO_CURVE_SPLIT_POINTS, &KedvoUiDlgTestCurve::OnSplitAtPoints)
ON_BN_CLICKED(IDC_KEDVO_CURVE_EXTEND_PARAM, &KedvoUiDlgTestCurve::OnExtendToParam)
ON_BN_CLICKED(IDC_KEDVO_CURVE_EXTEND_POINT, &KedvoUiDlgTestCurve::OnExtendToPoint)
ON_BN_CLICKED(IDC_KEDVO_CURVE_GET_AREA, &KedvoUiDlgTestCurve::OnGetArea)
END_MESSAGE_MAP()

KedvoUiDlgTestCurve::KedvoUiDlgTestCurve(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_TEST_CURVE, parent, kedvoInstance()) {}

// Takes a plain function pointer, so a test gets no arguments and hands nothing back; it has to
// find its own input and report its own results. It must also return normally, because
// CompleteEditorCommand() is reached just by running on to it.
void KedvoUiDlgTestCurve::runTest(const char* header, void (*test)()) {
    BeginEditorCommand();
    // Printing through "%s" keeps a percent sign in a header as text instead of a format
    // directive.
    pxutPrintf("%s", header);
    test();
    // Ends the span opened by BeginEditorCommand(), so that the dialog takes input again and
    // another test can be started.
    CompleteEditorCommand(TRUE);
}

void KedvoUiDlgTestCurve::OnIsClosed() {
    runTest("\nTesting isClosed(), isPeriodic(), isPlanar()...", testIsClosed);
}

// The newline at the end of this header makes the first output of testGetPlane start on a fresh
// line.
void KedvoUiDlgTestCurve::OnGetPlane() {
    runTest("\nTesting getPlane(PxGePlane& plane, PxDb::Planarity& type)...\n", testGetPlane);
}

// The two adjacent literals join into one header, so both lines are printed before the single test
// function starts.
void KedvoUiDlgTestCurve::OnStartEndParam() {
    runTest("\nTesting getStartParam(double& param)..."
            "\nTesting getEndParam(double& param)...",
            testStartEndParam);
}

void KedvoUiDlgTestCurve::OnStartEndPoint() {
    runTest("\nTesting getStartPoint(PxGePoint3d& startPt)..."
            "\nTesting getEndPoint(PxGePoint3d& endPt)...",
            testStartEndPoint);
}

void KedvoUiDlgTestCurve::OnPointAtParam() {
    runTest("\nTesting getPointAtParam(double param, PxGePoint3d& point)...", testPointAtParam);
}

void KedvoUiDlgTestCurve::OnParamAtPoint() {
    runTest("\nTesting getParamAtPoint(const PxGePoint3d& point, double& param)...",
            testParamAtPoint);
}

void KedvoUiDlgTestCurve::OnDistAtParam() {
    runTest("\nTesting getDistAtParam(double param, double& dist)...", testDistAtParam);
}

void KedvoUiDlgTestCurve::OnParamAtDist() {
    runTest("\nTesting getParamAtDist(double dist, double& param)...", testParamAtDist);
}

void KedvoUiDlgTestCurve::OnDistAtPoint() {
    runTest("\nTesting getDistAtPoint(const PxGePoint3d& point, double& dist)...", testDistAtPoint);
}

void KedvoUiDlgTestCurve::OnPointAtDist() {
    runTest("\nTesting getPointAtDist(double dist, PxGePoint3d& point)...", testPointAtDist);
}

// These are the overloads that take a parameter value; OnDerivsAtPoint() covers the ones that take
// a point on the curve.
void KedvoUiDlgTestCurve::OnDerivsAtParam() {
    runTest("\nTesting getFirstDeriv(double param, PxGeVector3d& firstDeriv)..."
            "\nTesting getSecondDeriv(double param, PxGeVector3d& secondDeriv)...",
            testDerivsAtParam);
}

void KedvoUiDlgTestCurve::OnDerivsAtPoint() {
    runTest("\nTesting getFirstDeriv(const PxGePoint3d& point, PxGeVector3d& firstDeriv)..."
            "\nTesting getSecondDeriv(const PxGePoint3d& point, PxGeVector3d& secondDeriv)...",
            testDerivsAtPoint);
}

void KedvoUiDlgTestCurve::OnClosestPoint() {
    runTest("\nTesting getClosestPointTo(const PxGePoint3d& givenPoint, PxGePoint3d& "
            "pointOnCurve, Vemta::Boolean extend = Vemta::kFalse)...",
            testClosestPoint);
}

// The spaces after each newline line up the wrapped signature on the command line; they are part
// of the printed text.
void KedvoUiDlgTestCurve::OnClosestPointProjected() {
    runTest("\nTesting getClosestPointTo(const PxGePoint3d&  givenPoint,"
            "\n                const PxGeVector3d& normal, PxGePoint3d& pointOnCurve,"
            "\n                Vemta::Boolean extend)...",
            testClosestPointProjected);
}

void KedvoUiDlgTestCurve::OnOrthoProjectedCurve() {
    runTest("\nTesting getOrthoProjectedCurve()..."
            "\nProjecting onto current UCS plane...",
            testOrthoProjectedCurve);
}

// Differs from the orthogonal projection in its direction, which need not be the plane's normal.
// Onto the XY plane, the point (1,2,5) lands on (1,2,0) orthogonally, but on (-4,2,0) along the
// direction (1,0,1).
void KedvoUiDlgTestCurve::OnProjectedCurve() {
    runTest("\nTesting getProjectedCurve()..."
            "\nProjecting onto current UCS plane with VIEWDIR as projection direction...",
            testProjectedCurve);
}

void KedvoUiDlgTestCurve::OnOffsetCurves() {
    runTest("\nTesting getOffsetCurves(double offsetDist, PxDbVoidPtrArray& offsetCurves)...",
            testOffsetCurves);
}

void KedvoUiDlgTestCurve::OnGetSpline() {
    runTest("\nTesting getSpline(PxDbSpline*& spline)...", testGetSpline);
}

void KedvoUiDlgTestCurve::OnSplitAtParams() {
    runTest("\nTesting getSplitCurves(const PxGeDoubleArray& params, PxDbVoidPtrArray& "
            "curveSegments)...",
            testSplitAtParams);
}

void KedvoUiDlgTestCurve::OnSplitAtPoints() {
    runTest("\nTesting getSplitCurves(const PxGePoint3dArray& points, PxDbVoidPtrArray& "
            "curveSegments)...",
            testSplitAtPoints);
}

void KedvoUiDlgTestCurve::OnExtendToParam() {
    runTest("\nTesting extend(double toNewParam)...", testExtendToParam);
}

void KedvoUiDlgTestCurve::OnExtendToPoint() {
    runTest("\nTesting extend(Vemta::Boolean fromStart, const PxGePoint3d& toPt)...",
            testExtendToPoint);
}

void KedvoUiDlgTestCurve::OnGetArea() {
    runTest("\nTesting getArea()...", testGetArea);
}

void kedvoTestCurve() {
    // Declared before the dialog so that it is in force while the dialog is built and run, and is
    // destroyed after it.
    CPxModuleResourceOverride resources(kedvoInstance());
    KedvoUiDlgTestCurve dialog(pxedGetVstlDwgView());
    // Returns when the user closes the dialog; its result is dropped because the tests have
    // already done their work.
    dialog.DoModal();
}
