#include "testcommands/KedvoEntMakeTools.h"

#include "CString.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "PxUtPrintf.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"

namespace {

void drawVector(const PxGePoint3d& from, const PxGePoint3d& to) {
    PxPoint start = {from.x, from.y, from.z};
    PxPoint end = {to.x, to.y, to.z};
    pxedGrDraw(start, end, -1, 0);
}

} // namespace

namespace KedvoEntMake {

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

void printHeader(const char* className) {
    pxutPrintf("\nTesting make of %s...", className);
}

bool askPoint(const char* message, PxGePoint3d& point) {
    KedvoUiPrPoint prompt(message);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    point = prompt.value();
    return true;
}

bool askPointFrom(const char* message, const PxGePoint3d& base, PxGePoint3d& point) {
    KedvoUiPrPoint prompt(message, base);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    point = prompt.value();
    return true;
}

bool askPositiveDistance(const char* message, double& distance) {
    KedvoUiPrDist prompt(message, KedvoUiPrDist::kNoNegNoZero);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    distance = prompt.value();
    return true;
}

bool askPositiveDistanceFrom(const char* message, const PxGePoint3d& base, double& distance) {
    KedvoUiPrDist prompt(message, KedvoUiPrDist::kNoNegNoZero, base);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    distance = prompt.value();
    return true;
}

bool askAngleFrom(const char* message, const PxGePoint3d& base, double& angle) {
    KedvoUiPrAngle prompt(message, base);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    angle = prompt.value();
    return true;
}

bool askString(const char* message, bool allowSpaces, CString& text) {
    KedvoUiPrString prompt(message, allowSpaces);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    text = prompt.value();
    return true;
}

bool collectPoints(PxGePoint3dArray& points) {
    points.setLogicalLength(0);
    KedvoUiPrPoint prompt("Point");
    prompt.setAllowNone(true);
    while (prompt.execute() == KedvoUiPrBase::kOk) {
        points.append(prompt.value());
        if (points.length() > 1)
            drawVector(points[points.length() - 2], points.last());
        prompt.setBasePoint(points.last());
        prompt.setUseBasePoint(true);
    }
    if (points.length() < 2) {
        pxutPrintf("\nMust pick at least two points!");
        return false;
    }
    for (int i = 1; i < points.length(); ++i)
        drawVector(points[i - 1], points[i]);
    return true;
}

double horizontalRotation() {
    PxGeVector3d xAxis, zAxis;
    KedvoTools::ucsXAxis(xAxis, workingDatabase());
    KedvoTools::ucsZAxis(zAxis, workingDatabase());
    PxGeMatrix3d ecs;
    KedvoTools::normalToMatrix(zAxis, ecs);
    PxGePoint3d origin;
    PxGeVector3d ecsX, ecsY, ecsZ;
    ecs.getCoordSystem(origin, ecsX, ecsY, ecsZ);
    return xAxis.angleTo(ecsX, zAxis);
}

void finish(PxDbEntity* entity) {
    entity->setDatabaseDefaults(workingDatabase());
    KedvoTools::transformToUcs(entity, workingDatabase());
    KedvoTools::addToCurrentSpaceAndClose(entity);
}

void appendInline(PxDbEntity* entity) {
    PxDbBlockTableRecord* space = nullptr;
    Vstl::ErrorStatus status =
        pxdbOpenObject(space, workingDatabase()->currentSpaceId(), PxDb::kForWrite);
    if (status != Vstl::eOk) {
        delete entity;
        return;
    }
    status = space->appendPxDbEntity(entity);
    if (status != Vstl::eOk)
        pxutPrintf("\nERROR: could not add entity to current space (%s)",
                   vstlErrorStatusText(status));
    space->close();
    if (status != Vstl::eOk)
        delete entity;
    else
        entity->close();
}

void addAndClose(PxDbEntity* entity) {
    if (KedvoTools::addToCurrentSpace(entity, workingDatabase()) != Vstl::eOk)
        delete entity;
    else
        entity->close();
}

} // namespace KedvoEntMake
