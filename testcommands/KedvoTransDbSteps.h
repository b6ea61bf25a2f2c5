// The steps the pages of the trans-database clone test share: database lists, the source's
// block names, the result display (and its optional save), and the xref symbol bracket.
#pragma once

#include "CString.h"
#include "PxStatus.h"

#include <functional>

class CComboBox;
class CListBox;
class CWnd;
class PxDbDatabase;
class SdStrObjIdList;

namespace KedvoTransDbSteps {

// Appends the database's text to the list.
void addDatabaseText(CListBox& list, PxDbDatabase* database);
// Refills the names from the database's blocks and the combo from the names (first selected).
void fillBlockNames(SdStrObjIdList& names, CComboBox& combo, PxDbDatabase* database);
// The database browser over the result under the caption; then, when saveResult is set, the
// user names a file and the database is saved there.
void showResult(PxDbDatabase* database, CWnd* parent, const char* caption, bool saveResult);
// Runs the host call between restoreOriginalXrefSymbols and restoreForwardingXrefSymbols of
// each database (the latter only where the former succeeded).
Vstl::ErrorStatus withOriginalXrefSymbols(PxDbDatabase* first, PxDbDatabase* second,
                                          const std::function<Vstl::ErrorStatus()>& call);
// "<format>" with the status text in a stop box.
void alertFailure(const char* format, Vstl::ErrorStatus status);

} // namespace KedvoTransDbSteps
