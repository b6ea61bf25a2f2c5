#include "testcommands/KedvoTransDbSteps.h"

#include "CComboBox.h"
#include "CListBox.h"
#include "PxDbDatabase.h"
#include "afxwin.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"
#include "util/SdStrObjIdList.h"

namespace KedvoTransDbSteps {

void addDatabaseText(CListBox& list, PxDbDatabase* database) {
    CString text;
    list.AddString(KedvoText::databaseText(database, text));
}

void fillBlockNames(SdStrObjIdList& names, CComboBox& combo, PxDbDatabase* database) {
    names.removeAll();
    if (database != nullptr)
        KedvoTools::collectBlockNames(names, database);
    combo.ResetContent();
    for (SdStrObjIdListIterator item(names); !item.done(); item.next()) {
        CString name;
        PxDbObjectId id;
        item.item(name, id);
        combo.AddString(name);
    }
    combo.SetCurSel(0);
}

void showResult(PxDbDatabase* database, CWnd* parent, const char* caption, bool saveResult) {
    KedvoUiTdmDatabase browser(database, parent, caption);
    browser.DoModal();
    if (!saveResult)
        return;
    CString path;
    if (KedvoTools::promptSaveDrawingName(path) != 0)
        return;
    if (Vstl::ErrorStatus es = database->saveAs(path, true, PxDb::kDwgVer31, nullptr);
        es != Vstl::eOk)
        alertFailure("SaveAs failed: %s", es);
}

Vstl::ErrorStatus withOriginalXrefSymbols(PxDbDatabase* first, PxDbDatabase* second,
                                          const std::function<Vstl::ErrorStatus()>& call) {
    const bool firstRestored = first->restoreOriginalXrefSymbols() == Vstl::eOk;
    const bool secondRestored =
        second == nullptr || second->restoreOriginalXrefSymbols() == Vstl::eOk;
    const Vstl::ErrorStatus es = call();
    if (firstRestored)
        first->restoreForwardingXrefSymbols();
    if (second != nullptr && secondRestored)
        second->restoreForwardingXrefSymbols();
    return es;
}

void alertFailure(const char* format, Vstl::ErrorStatus status) {
    CString message;
    message.Format(format, vstlErrorStatusText(status));
    AfxMessageBox(message, MB_ICONSTOP);
}

} // namespace KedvoTransDbSteps
