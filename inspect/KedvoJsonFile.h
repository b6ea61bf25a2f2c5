// Saving what a dialog shows as a JSON file: the file asked for on the command line, and the
// document written to it.
#pragma once

#include "CString.h"
#include "PxDbObjectId.h"

#include <string>

class CCvUiBaseDialog;

// Asks for the file with the dialog stepped aside; false when none was given.
bool kedvoAskJsonFile(CCvUiBaseDialog& dialog, const char* title, CString& path);
// Writes json (and a line end) to the file, created or replaced. Only a plain file is written;
// a failure is shown in a message box, the file written on the command line.
bool kedvoWriteJsonFile(const CString& path, const std::string& json);
// {"handle": "1F", "class": "PxDbLine", "erased": false}, or the handle and the status when
// the object cannot be opened.
std::string kedvoObjectJson(PxDbObjectId id);
// "PxDbLine 1F": the class and handle of the object, or its handle alone.
CString kedvoObjectLabel(PxDbObjectId id);
