// The user coordinate system of the current drawing: points typed or picked are in it, the
// database holds world coordinates. The paper space UCS applies while the commands work in
// paper space, the model space UCS otherwise (on the Model tab and inside a viewport).
#pragma once

#include "PxGeMatrix3d.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "ed/VstlInputParse.h"

class PxDbDatabase;

// From the current UCS of the database to the world; the identity without a database.
PxGeMatrix3d vstlUcsToWorld(const PxDbDatabase* database);
// The same for the current document's drawing.
PxGeMatrix3d vstlCurrentUcsToWorld();
// A point of the current UCS in world coordinates.
PxGePoint3d vstlUcsPointToWorld(const PxGePoint3d& point);
PxGePoint3d vstlUcsPointToWorld(const VstlPoint3& point);
// The world point flattened onto the XY plane the drawing window shows.
PxGePoint2d vstlUcsPointToView(const VstlPoint3& point);
// Whether the commands of the database work in paper space now.
bool vstlIsPaperUcs(const PxDbDatabase* database);
