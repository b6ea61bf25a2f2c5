#include "reactors/KedvoMonitorLines.h"

#include "CWnd.h"
#include "PxUtPrintf.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "reactors/KedvoMonitorLog.h"
#include "reactors/KedvoReactorReport.h"
#include "util/KedvoText.h"

namespace KedvoMonitorLines {

namespace {
constexpr KedvoReactorReport::Brackets kSquare = KedvoReactorReport::Brackets::kSquare;
} // namespace

void plain(const char* tag, const char* text) {
    KedvoReactorReport::print(tag, kSquare, text);
}

void db(const char* tag, const char* text, PxDbDatabase* database) {
    CString dbText;
    CString tail;
    tail.Format("   (Db = %s)", KedvoText::databaseText(database, dbText));
    KedvoMonitorLog::instance().noteDatabase(database);
    KedvoReactorReport::print(tag, kSquare, text, tail);
}

void toFrom(const char* tag, const char* text, PxDbDatabase* to, PxDbDatabase* from) {
    // Each description needs its own buffer: one Format call reads both results, so with a shared
    // buffer the second could overwrite the first.
    CString toText;
    CString fromText;
    CString tail;
    tail.Format("   (To = %s, From = %s)", KedvoText::databaseText(to, toText),
                KedvoText::databaseText(from, fromText));
    KedvoReactorReport::print(tag, kSquare, text, tail);
}

void pair(const char* tag, const char* text, const char* second) {
    CString body;
    body.Format("%s, %s", text, second != nullptr ? second : "(NULL)");
    KedvoReactorReport::print(tag, kSquare, body);
}

void sysVarNotChanged() {
    pxutPrintf("\n*** SYSVAR NOT CHANGED SUCCESSFULLY!!! ***");
}

void showObjects(const PxDbObjectIdArray& ids, const char* caption) {
    KedvoUiTdmObjects browser(ids, pxedGetVstlDwgView(), caption);
    browser.DoModal();
}

} // namespace KedvoMonitorLines
