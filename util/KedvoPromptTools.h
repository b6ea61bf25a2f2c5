// The routines of KedvoTools that ask their questions through the prompt classes.
#pragma once

#include "CString.h"
#include "PxGePoint3d.h"

class PxRxClass;

namespace KedvoTools {

// "prompt [Yes/No] " with the default taken by RETURN: 3 with the answer, 0 otherwise.
int promptYesNo(const char* prompt, bool defaultYes, bool& answer);
// A valid name that the record class's table of the working drawing does not hold yet: 3
// with the name, 0 when the question is not answered.
int promptNewSymbolName(const char* prompt, PxRxClass* recordClass, CString& name);
// The name of a record the table holds (vertical bars allowed): 3 with the name, 0 otherwise.
int promptExistingBlockName(PxRxClass* recordClass, CString& name);

} // namespace KedvoTools

class PxDbObjectId;

namespace KedvoTools {

// An entity picked, or RETURN and a handle typed; true with its id. A handle that is not in
// the working drawing is reported in a message box (selectEntityOrHandle) or on the command
// line (selectEntityOrHandleCmdLine, which also gives up on an empty handle).
bool selectEntityOrHandle(PxDbObjectId& id);
bool selectEntityOrHandleCmdLine(PxDbObjectId& id);

// Points until RETURN, each joined to the one before by a temporary vector; 0 with at least
// two points, 3 otherwise.
int collectPoints(PxGePoint3dArray& points);
// The path of a drawing to save, chosen by the user: 0 with the path, 3 otherwise.
int promptSaveDrawingName(CString& path);

} // namespace KedvoTools
