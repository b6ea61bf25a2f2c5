// The queries and edits of the curve test dialog. Each asks for curves on the command line
// until the user stops picking, prints the answers and marks them in the drawing.
#pragma once

namespace KedvoCurveTests {

void testIsClosed();
void testGetPlane();
void testStartEndParam();
void testStartEndPoint();
void testPointAtParam();
void testParamAtPoint();
void testDistAtParam();
void testParamAtDist();
void testDistAtPoint();
void testPointAtDist();
void testDerivsAtParam();
void testDerivsAtPoint();
void testClosestPoint();
void testClosestPointProjected();
void testOrthoProjectedCurve();
void testProjectedCurve();
void testOffsetCurves();
void testGetSpline();
void testSplitAtParams();
void testSplitAtPoints();
void testExtendToParam();
void testExtendToPoint();
void testGetArea();

} // namespace KedvoCurveTests
