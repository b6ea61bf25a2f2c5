// The entity making tests, one per button of the entity making dialog. Each asks for the
// defining geometry on the command line and makes one entity of its class (or none when a
// question is not answered).
#pragma once

namespace KedvoEntMake {

void makeLwPolyline();
void make2dPolyline();
void make3dPolyline();
void makeArc();
void makeCircle();
void makeEllipse();
void makeLeader();
void makeLine();
void makeRay();
void makeSpline();
void makeXline();
void makePolyFaceMesh();
void makePolygonMesh();

void make2LineAngularDimension();
void make3PointAngularDimension();
void makeAlignedDimension();
void makeDiametricDimension();
void makeOrdinateDimension();
void makeRadialDimension();
void makeRotatedDimension();

void makeBlockReference();
void makeMInsertBlock();
void makeHatch();
void makeFace();
void makeFcf();
void makeMline();
void makePoint();
void makeSolid();
void makeTrace();
void makeViewport();
void make3dSolid();
void makeRegion();
void makeText();
void makeMText();
void makeAttributeDefinition();

} // namespace KedvoEntMake
