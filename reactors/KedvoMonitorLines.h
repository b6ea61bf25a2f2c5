// The line shapes the editor-level monitors print and the detail browsers they open.
#pragma once

#include "PxDbObjectId.h"

class PxDbDatabase;
class PxDbIdMapping;

namespace KedvoMonitorLines {

// "[text] "
void plain(const char* tag, const char* text);
// "[text]   (Db = ...)"
void db(const char* tag, const char* text, PxDbDatabase* database);
// "[text]   (To = ..., From = ...)"
void toFrom(const char* tag, const char* text, PxDbDatabase* to, PxDbDatabase* from);
// "[text, second] "
void pair(const char* tag, const char* text, const char* second);
// "SYSVAR NOT CHANGED" warning after a failed change.
void sysVarNotChanged();

// The object browser over the ids, parented to the drawing view, run modally.
void showObjects(const PxDbObjectIdArray& ids, const char* caption);

} // namespace KedvoMonitorLines
