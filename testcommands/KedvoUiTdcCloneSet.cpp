/*
 * Shows the clone set of one database at a time and lets the user add to it, browse it and remove
 * from it. The clone set itself belongs to the application services; the page holds a reference
 * and copies of the database and id lists. A row number in either list box is the index into the
 * matching array, so the boxes must not sort. Changes go to the shared set first, then
 * showObjects() rebuilds the rows and the buttons from it.
 */
#include "testcommands/KedvoUiTdcCloneSet.h"

#include "CCvUiTabMainDialog.h"
#include "CDataExchange.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxStatus.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "res/resource.h"
#include "testcommands/KedvoTransDbSteps.h"
#include "util/KedvoAppServices.h"
#include "util/KedvoCloneSet.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoText.h"

#include <vector>

BEGIN_MESSAGE_MAP(KedvoUiTdcCloneSet, CPxUiTabChildDialog)
ON_LBN_SELCHANGE(IDC_KEDVO_CLONE_SET_DATABASES, &KedvoUiTdcCloneSet::OnDatabaseChanged)
ON_LBN_SELCHANGE(IDC_KEDVO_CLONE_SET_OBJECTS, &KedvoUiTdcCloneSet::OnObjectsChanged)
ON_BN_CLICKED(IDC_KEDVO_CLONE_SET_SHOW, &KedvoUiTdcCloneSet::OnShow)
ON_BN_CLICKED(IDC_KEDVO_CLONE_SET_BROWSE, &KedvoUiTdcCloneSet::OnBrowse)
ON_BN_CLICKED(IDC_KEDVO_CLONE_SET_REMOVE, &KedvoUiTdcCloneSet::OnRemove)
ON_BN_CLICKED(IDC_KEDVO_CLONE_SET_REMOVE_ALL, &KedvoUiTdcCloneSet::OnRemoveAll)
ON_BN_CLICKED(IDC_KEDVO_CLONE_SET_SELECT, &KedvoUiTdcCloneSet::OnSelect)
END_MESSAGE_MAP()

KedvoUiTdcCloneSet::KedvoUiTdcCloneSet() : m_cloneSet(kedvoAppServices()->cloneSet()) {}

void KedvoUiTdcCloneSet::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_CLONE_SET_DATABASES, m_databaseList);
    DDX_Control(pDX, IDC_KEDVO_CLONE_SET_OBJECTS, m_objectList);
    DDX_Control(pDX, IDC_KEDVO_CLONE_SET_SELECT, m_selectButton);
}

BOOL KedvoUiTdcCloneSet::OnInitDialog() {
    CPxUiTabChildDialog::OnInitDialog();
    // Has to follow the base call, whose data exchange attaches the button to its control.
    m_selectButton.AutoLoad();
    fillDatabases();
    selectWorkingDatabase();
    showObjects();
    return TRUE;
}

// Refills the array and the list box together, in the same order, so that selectedDatabase() can
// use the row as an index.
void KedvoUiTdcCloneSet::fillDatabases() {
    m_databases.setLogicalLength(0);
    m_cloneSet.databases(m_databases);
    m_databaseList.ResetContent();
    for (PxDbDatabase* database : m_databases)
        KedvoTransDbSteps::addDatabaseText(m_databaseList, database);
}

// Falls back to the first row when the working database is not listed. Setting the selection from
// code sends no change notice, so the callers run showObjects() themselves.
void KedvoUiTdcCloneSet::selectWorkingDatabase() {
    const int working = m_databases.findIndex(pxdbHostApplicationServices()->workingDatabase());
    m_databaseList.SetCurSel(working >= 0 ? working : 0);
}

// With no row selected the index is -1 and the result is null, which the callers have to expect.
PxDbDatabase* KedvoUiTdcCloneSet::selectedDatabase() const {
    const int index = m_databaseList.GetCurSel();
    return index >= 0 && index < m_databases.length() ? m_databases[index] : nullptr;
}

void KedvoUiTdcCloneSet::showObjects() {
    m_objectIds.setLogicalLength(0);
    m_objectList.ResetContent();
    if (PxDbDatabase* database = selectedDatabase())
        m_cloneSet.objectsFor(database, m_objectIds);
    // Adds one row for each id, whether or not it opens, so that row and id stay in step. The last
    // argument of the open call lets erased objects through, and they are marked as such.
    for (const PxDbObjectId& id : m_objectIds) {
        PxDbObject* object = nullptr;
        CString text;
        // An id that no longer opens keeps its place in the list with the reason.
        if (Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead, true);
            es != Vstl::eOk) {
            text = vstlErrorStatusText(es);
        } else {
            KedvoText::objectText(object, text);
            if (object->isErased())
                text += "  (erased)";
            // Only a successful open is paired with a close; it comes after the last use of the
            // object.
            object->close();
        }
        m_objectList.AddString(text);
    }
    m_objectList.SetSel(-1, FALSE);
    updateButtons();
}

// With three ids and no selected row, Show and Remove All are enabled and Remove is not.
void KedvoUiTdcCloneSet::updateButtons() {
    const bool hasObjects = !m_objectIds.isEmpty();
    GetDlgItem(IDC_KEDVO_CLONE_SET_SHOW)->EnableWindow(hasObjects);
    GetDlgItem(IDC_KEDVO_CLONE_SET_REMOVE_ALL)->EnableWindow(hasObjects);
    GetDlgItem(IDC_KEDVO_CLONE_SET_REMOVE)->EnableWindow(m_objectList.GetSelCount() > 0);
}

void KedvoUiTdcCloneSet::OnShow() {
    KedvoUiTdmObjects browser(m_objectIds, this, "Objects in Clone Set");
    browser.DoModal();
    // Objects may have been added to the set or changed while the browser was up.
    showObjects();
}

void KedvoUiTdcCloneSet::OnBrowse() {
    PxDbDatabase* database = selectedDatabase();
    if (database == nullptr)
        return;
    KedvoUiTdmDatabase browser(database, this);
    browser.DoModal();
    showObjects();
}

void KedvoUiTdcCloneSet::OnRemove() {
    const int count = m_objectList.GetSelCount();
    // GetSelCount() can return -1 on error, which would turn into a huge size if it were not
    // clamped to 0.
    std::vector<int> selected(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0)
        m_objectList.GetSelItems(count, selected.data());
    PxDbObjectIdArray ids;
    // Turns rows into ids before anything is removed: rows 0 and 2 give m_objectIds[0] and
    // m_objectIds[2].
    for (int index : selected) {
        if (index >= 0 && index < m_objectIds.length())
            ids.append(m_objectIds[index]);
    }
    m_cloneSet.removeObjects(ids);
    showObjects();
}

void KedvoUiTdcCloneSet::OnRemoveAll() {
    m_cloneSet.removeAllObjects(selectedDatabase());
    showObjects();
}

void KedvoUiTdcCloneSet::OnSelect() {
    // The page is a child of the tab dialog, so it is the main dialog that must make way for the
    // drawing.
    GetMainDialog()->BeginEditorCommand();
    KedvoSelSet selection;
    // A cancelled or empty selection leaves the set as it was, but the dialog must still be
    // brought back below.
    if (selection.userSelect() == KedvoSelSet::kSelected) {
        PxDbObjectIdArray ids;
        selection.asArray(ids);
        m_cloneSet.addObjects(ids);
    }
    GetMainDialog()->CompleteEditorCommand(TRUE);
    selectWorkingDatabase();
    showObjects();
}
