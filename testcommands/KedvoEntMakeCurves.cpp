#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbSpline.h"
#include "PxDbVertex.h"
#include "PxDbXline.h"
#include "PxGePoint2d.h"
#include "PxUtPrintf.h"
#include "testcommands/KedvoEntMakeTests.h"
#include "testcommands/KedvoEntMakeTools.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrInt.h"

#include <cmath>

namespace KedvoEntMake {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The from and through points of a ray or construction line.
bool askFromThrough(PxGePoint3d& from, PxGePoint3d& through) {
    return askPoint("From point", from) && askPointFrom("Through point", from, through);
}

template <class T> void appendVertexTo(T* owner, auto* vertex) {
    vertex->setPropertiesFrom(owner);
    if (owner->appendVertex(vertex) == Vstl::eOk)
        vertex->close();
    else
        delete vertex;
}

bool askMeshSize(const char* message, int& size) {
    KedvoUiPrInt prompt(message, KedvoUiPrInt::kRange);
    prompt.setRange(2, 256);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    size = prompt.value();
    return true;
}

} // namespace

void makeLwPolyline() {
    printHeader("PxDbPolyline");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    auto* polyline = new PxDbPolyline(static_cast<unsigned int>(points.length()));
    for (int i = 0; i < points.length(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), PxGePoint2d(points[i].x, points[i].y),
                              0.0, -1.0, -1.0);
    polyline->setElevation(points[0].z);
    polyline->setDatabaseDefaults(workingDatabase());
    KedvoTools::transformToUcs(polyline, workingDatabase());
    appendInline(polyline);
}

void make2dPolyline() {
    printHeader("PxDb2dPolyline");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    auto* polyline = new PxDb2dPolyline();
    polyline->setDatabaseDefaults(workingDatabase());
    if (KedvoTools::addToCurrentSpace(polyline, workingDatabase()) != Vstl::eOk) {
        delete polyline;
        return;
    }
    for (const PxGePoint3d& point : points)
        appendVertexTo(polyline, new PxDb2dVertex(point));
    KedvoTools::transformToUcs(polyline, workingDatabase());
    polyline->close();
}

void make3dPolyline() {
    printHeader("PxDb3dPolyline");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    KedvoTools::ucsToWcsPoints(points);
    auto* polyline = new PxDb3dPolyline(PxDb::k3dSimplePoly, points, false);
    polyline->setDatabaseDefaults(workingDatabase());
    addAndClose(polyline);
}

void makeArc() {
    printHeader("PxDbArc");
    PxGePoint3d center;
    double radius = 0, startAngle = 0, endAngle = 0;
    if (!askPoint("Center point", center) || !askPositiveDistanceFrom("Radius", center, radius) ||
        !askAngleFrom("Start angle", center, startAngle) ||
        !askAngleFrom("End angle", center, endAngle))
        return;
    finish(new PxDbArc(center, radius, startAngle, endAngle));
}

void makeCircle() {
    printHeader("PxDbCircle");
    PxGePoint3d center;
    double radius = 0;
    if (!askPoint("Center point", center) || !askPositiveDistanceFrom("Radius", center, radius))
        return;
    finish(new PxDbCircle(center, PxGeVector3d::kZAxis, radius));
}

void makeEllipse() {
    printHeader("PxDbEllipse");
    PxGePoint3d center, end1, end2;
    if (!askPoint("Center point", center) || !askPointFrom("Axis endpoint 1", center, end1) ||
        !askPointFrom("Axis endpoint 2", center, end2))
        return;
    const PxGeVector3d axis1 = end1 - center;
    const PxGeVector3d axis2 = end2 - center;
    const double length1 = center.distanceTo(end1);
    const double length2 = center.distanceTo(end2);
    const bool firstIsMajor = axis1.length() > axis2.length();
    const PxGeVector3d majorAxis = firstIsMajor ? axis1 : axis2;
    const double ratio = firstIsMajor ? length2 / length1 : length1 / length2;
    auto* ellipse = new PxDbEllipse();
    Vstl::ErrorStatus status =
        ellipse->set(center, PxGeVector3d::kZAxis, majorAxis, ratio, 0.0, kTwoPi);
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    finish(ellipse);
}

void makeLeader() {
    printHeader("PxDbLeader");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    auto* leader = new PxDbLeader();
    for (const PxGePoint3d& point : points)
        leader->appendVertex(point);
    leader->evaluateLeader();
    leader->setDatabaseDefaults(workingDatabase());
    KedvoTools::transformToUcs(leader, workingDatabase());
    appendInline(leader);
}

void makeLine() {
    printHeader("PxDbLine");
    PxGePoint3d start, end;
    if (!askPoint("Start point", start) || !askPointFrom("End point", start, end))
        return;
    finish(new PxDbLine(start, end));
}

void makeRay() {
    printHeader("PxDbRay");
    PxGePoint3d from, through;
    if (!askFromThrough(from, through))
        return;
    auto* ray = new PxDbRay();
    ray->setBasePoint(from);
    ray->setUnitDir(through - from);
    finish(ray);
}

void makeSpline() {
    printHeader("PxDbSpline");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    finish(new PxDbSpline(points, 4, 0.0));
}

void makeXline() {
    PxGePoint3d from, through;
    if (!askFromThrough(from, through))
        return;
    auto* xline = new PxDbXline();
    xline->setBasePoint(from);
    xline->setUnitDir(through - from);
    finish(xline);
}

// A slab: a box of eight vertices and six faces along the line from S to E, W wide and H high.
void makePolyFaceMesh() {
    printHeader("PxDbPolyFaceMesh");
    pxutPrintf("\nFaking a slab...");
    PxGePoint3d start, end;
    double width = 0, height = 0;
    if (!askPoint("Start point", start) || !askPointFrom("End point", start, end) ||
        !askPositiveDistanceFrom("Width", start, width) ||
        !askPositiveDistanceFrom("Height", start, height))
        return;
    auto* mesh = new PxDbPolyFaceMesh();
    mesh->setDatabaseDefaults(workingDatabase());
    if (KedvoTools::addToCurrentSpace(mesh, workingDatabase()) != Vstl::eOk) {
        delete mesh;
        return;
    }
    PxGeVector3d direction = end - start;
    direction.normalize();
    const PxGeVector3d side = direction.perpVector() * (width / 2);
    const PxGeVector3d up(0, 0, height);
    const PxGePoint3d bottom[4] = {start + side, start - side, end - side, end + side};
    for (const PxGePoint3d& point : bottom)
        appendVertexTo(mesh, new PxDbPolyFaceMeshVertex(point));
    for (const PxGePoint3d& point : bottom)
        appendVertexTo(mesh, new PxDbPolyFaceMeshVertex(point + up));
    static const std::int16_t kFaces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                              {3, 4, 8, 7}, {4, 1, 5, 8}, {2, 3, 7, 6}};
    for (const auto& face : kFaces) {
        auto* record = new PxDbFaceRecord(face[0], face[1], face[2], face[3]);
        record->setPropertiesFrom(mesh);
        Vstl::ErrorStatus status = mesh->appendFaceRecord(record);
        if (status != Vstl::eOk) {
            KedvoTools::printErrorStatus(status);
            delete record;
        } else {
            record->close();
        }
    }
    KedvoTools::transformToUcs(mesh, workingDatabase());
    mesh->close();
}

// M rows of N vertices: row i runs from P1 + (P4 - P1) i/(M-1) to P2 + (P3 - P2) i/(M-1).
void makePolygonMesh() {
    printHeader("PxDbPolygonMesh");
    PxGePoint3d p1, p2, p3, p4;
    int mSize = 0, nSize = 0;
    if (!askPoint("First corner point", p1) || !askPoint("Second corner point", p2) ||
        !askPoint("Third corner point", p3) || !askPoint("Fourth corner point", p4) ||
        !askMeshSize("Mesh M size", mSize) || !askMeshSize("Mesh N size", nSize))
        return;
    auto* mesh = new PxDbPolygonMesh();
    mesh->setMSize(static_cast<std::int16_t>(mSize));
    mesh->setNSize(static_cast<std::int16_t>(nSize));
    mesh->setDatabaseDefaults(workingDatabase());
    if (KedvoTools::addToCurrentSpace(mesh, workingDatabase()) != Vstl::eOk) {
        delete mesh;
        return;
    }
    for (int i = 0; i < mSize; ++i) {
        const double along = static_cast<double>(i) / (mSize - 1);
        const PxGePoint3d rowStart = p1 + (p4 - p1) * along;
        const PxGePoint3d rowEnd = p2 + (p3 - p2) * along;
        const PxGeVector3d step = (rowEnd - rowStart) / (nSize - 1);
        PxGePoint3d point = rowStart;
        for (int j = 0; j < nSize; ++j, point += step)
            appendVertexTo(mesh, new PxDbPolygonMeshVertex(point));
    }
    KedvoTools::transformToUcs(mesh, workingDatabase());
    mesh->close();
}

} // namespace KedvoEntMake
