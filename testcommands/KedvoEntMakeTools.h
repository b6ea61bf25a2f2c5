// What the entity making tests share: the questions they ask, the point collection, the
// horizontal rotation of dimensions and points, and the ways a new entity joins the drawing.
#pragma once

#include "CString.h"
#include "PxArray.h"
#include "PxGePoint3d.h"
#include "PxStatus.h"

class PxDbDatabase;
class PxDbEntity;

namespace KedvoEntMake {

PxDbDatabase* workingDatabase();

// "\nTesting make of %s..." with the host class name.
void printHeader(const char* className);

// Each true with the answer; false when the question is not answered.
bool askPoint(const char* message, PxGePoint3d& point);
bool askPointFrom(const char* message, const PxGePoint3d& base, PxGePoint3d& point);
// A distance that is neither zero nor negative, with or without a base point.
bool askPositiveDistance(const char* message, double& distance);
bool askPositiveDistanceFrom(const char* message, const PxGePoint3d& base, double& distance);
bool askAngleFrom(const char* message, const PxGePoint3d& base, double& angle);
bool askString(const char* message, bool allowSpaces, CString& text);

// Points until one is not given, joined by temporary vectors; false (after the message) with
// fewer than two.
bool collectPoints(PxGePoint3dArray& points);

// The angle about the UCS Z axis from the UCS X axis to the X axis of the entity coordinate
// system of the UCS Z axis.
double horizontalRotation();

// Database defaults, from UCS to world, then into the current space (deleted on failure).
void finish(PxDbEntity* entity);
// Into the current space opened here; the entity is closed, or deleted on failure.
void appendInline(PxDbEntity* entity);
// Into the current space with the shared routine; the entity is closed, or deleted.
void addAndClose(PxDbEntity* entity);

} // namespace KedvoEntMake
