// What the host's commands share: the current drawing, selecting the objects a command works
// on, and adding new entities to the current space.
#pragma once

#include "PxDbObjectId.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxTypes.h"
#include "ed/VstlSelectionSets.h"

#include <optional>
#include <string>
#include <vector>

class PxDbDatabase;
class PxDbEntity;

PxDbDatabase* vstlCurrentDatabase();
// The block of the name in the drawing (case-blind); null when there is none.
PxDbObjectId vstlFindBlock(const PxDbDatabase* database, const std::string& name);
// The objects to work on: the pick-first set when the command may use it and there is one,
// else the "Select objects:" dialogue. Empty when nothing was selected or the user cancelled.
VstlIdList vstlSelectObjects(bool usePickFirst = true);
// The objects a command changes: as vstlSelectObjects, without those on locked layers
// ("2 objects were on a locked layer.").
VstlIdList vstlSelectObjectsToChange();
// Adds the entity, made in the coordinates of the current UCS, to the current space in
// world coordinates with the drawing's current layer and settings; the entity is closed (or
// deleted when it could not be added). The null id on failure.
PxDbObjectId vstlAddToCurrentSpace(PxDbEntity* entity);

// Whether the entity transformed by transform still holds finite numbers only (checked on its
// extents and, where they do not settle it, on a transformed copy); the entity is unchanged.
bool vstlTransformStaysFinite(const PxDbEntity* entity, const PxGeMatrix3d& transform);
// A point request; nullopt unless a point was given. Both points are in the current UCS.
std::optional<PxGePoint3d> vstlAskPoint(const char* prompt, const PxGePoint3d* base = nullptr);
// A point of the current UCS in world coordinates.
PxGePoint3d vstlToWorld(const PxGePoint3d& ucsPoint);
// The Z axis of the current UCS in world coordinates.
PxGeVector3d vstlUcsNormal();
// True when a file may be written at path: it does not exist, or the user agrees to replace
// it ("... already exists. Do you want to replace it?").
bool vstlMayReplaceFile(const std::string& path);
// Copies the objects once per transform (deep clones, as COPY makes them), all in one
// transaction; the count of copies that could not be made.
int vstlCopyObjects(const VstlIdList& ids, const std::vector<PxGeMatrix3d>& transforms);
// Prints the message when some of the objects could not be changed.
void vstlReportRefused(int refused, const char* what);
