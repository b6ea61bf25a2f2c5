// Picking entities and selection sets on the command line. Entities and sets are named by
// legacy names (PxName); pxdbGetObjectId turns an entity name into an id.
#pragma once

#include "PxTypes.h"

struct PxResBuf;

// Asks for one entity; the reply is a point, the pick point. PxEd::kNormal with the entity and
// the pick point; PxEd::kError with the system variable "errno" 52 after an empty pick (the
// pick hit nothing or RETURN was given); PxEd::kKeyword, PxEd::kCancel.
int pxedEntSel(const char* prompt, PxName entity, PxPoint pickPoint);
// Like pxedEntSel, but into blocks: the innermost entity under the pick point, the transform
// from its block to the world (row-major 4x4) and the chain of the block references that
// contain it (entity names, innermost first; null when it is not nested; the caller releases
// it with pxutRelRb). With pickFlag the pick point is taken as given, without asking.
int pxedNEntSelP(const char* prompt, PxName entity, PxPoint pickPoint, int pickFlag,
                 double transform[4][4], PxResBuf** containers);

// The mode string names the way entities are selected:
//   "_C", "_W", "_B": crossing, window, box between point1 and point2 (each a PxPoint);
//   "_CP", "_WP", "_F": crossing polygon, window polygon, fence through point1 (a chain of
//       3D-point result buffers);
//   "_I" the pick-first set, "_P" the previous set, "_L" the last entity, "_X" and "_A" every
//       entity (of the current space for "_A"), passed through the filter;
//   otherwise the user's "Select objects:" dialogue, or a pick at point1 when it is given.
// Options after the method: "+L" / "+.:S" single selection, ":$" prompts (point1 is then
// const char* const[2]: select and remove prompts), ":D" duplicates, ":E" everything in the
// aperture, ":L" no entities on locked layers, ":C" current space only, ":P" no paper space
// viewport, ":K" keywords (point2 is then the keyword list), ":?" other input.
// filter is a DXF filter (group codes and values, with -4 "<or" / "or>", "<and" / "and>",
// "<not" / "not>" groups) or null. PxEd::kNormal with the set in selectionSet; PxEd::kError
// when nothing was selected; PxEd::kCancel; PxEd::kRejected for a bad mode or filter.
int pxedSSGet(const char* mode, const void* point1, const void* point2, const PxResBuf* filter,
              PxName selectionSet);
int pxedSSFree(const PxName selectionSet);
int pxedSSLength(const PxName selectionSet, long* length);
int pxedSSName(const PxName selectionSet, long index, PxName entity);
// Adds entity to selectionSet (both may be null: a new empty set) and names the result.
int pxedSSAdd(const PxName entity, const PxName selectionSet, PxName result);
int pxedSSDel(const PxName entity, const PxName selectionSet);

// Called for a keyword (with ":K") or any other input (with ":?") typed at "Select objects:";
// the chain returned (entity names or a selection set, released by the host) is added to the
// selection; null adds nothing.
using PxEdSSCallback = PxResBuf* (*)(const char* input);
int pxedSSSetKwordCallbackPtr(PxEdSSCallback callback);
int pxedSSGetKwordCallbackPtr(PxEdSSCallback* callback);
int pxedSSSetOtherCallbackPtr(PxEdSSCallback callback);
int pxedSSGetOtherCallbackPtr(PxEdSSCallback* callback);
