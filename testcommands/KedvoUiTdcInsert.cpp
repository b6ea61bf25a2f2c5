/*
 * Inserts one database into another, whole, as a block or by transferring a named block, and shows
 * the result. The three insert handlers check their input and pass a small function to
 * insertAndReport(), which does the locking, the call and the reporting. Databases and paths are
 * parallel arrays whose index is also the row in both list boxes. An empty path marks a database
 * that was already active; any other path marks one that the page read from a file and must
 * delete. An insert that does not preserve its source uses that database up, so it is read again
 * from its path.
 */
#include "testcommands/KedvoUiTdcInsert.h"

#include "CDataExchange.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "PxResBuf.h"
#include "afxwin.h"
#include "res/resource.h"
#include "testcommands/KedvoTransDbSteps.h"
#include "util/KedvoDocLockWrite.h"

BEGIN_MESSAGE_MAP(KedvoUiTdcInsert, CPxUiTabChildDialog)
ON_LBN_SELCHANGE(IDC_KEDVO_SOURCE_DATABASES, &KedvoUiTdcInsert::OnSourceChanged)
ON_LBN_SELCHANGE(IDC_KEDVO_DESTINATION_DATABASES, &KedvoUiTdcInsert::OnDestinationChanged)
ON_BN_CLICKED(IDC_KEDVO_INSERT_DATABASE, &KedvoUiTdcInsert::OnInsert)
ON_BN_CLICKED(IDC_KEDVO_INSERT_AS_BLOCK, &KedvoUiTdcInsert::OnInsertAsBlock)
ON_BN_CLICKED(IDC_KEDVO_TRANSFER_BLOCK, &KedvoUiTdcInsert::OnTransfer)
ON_BN_CLICKED(IDC_KEDVO_ADD_EXTERNAL_DRAWING, &KedvoUiTdcInsert::OnAddExternalDrawing)
END_MESSAGE_MAP()

KedvoUiTdcInsert::KedvoUiTdcInsert() = default;

// Deletes just the databases with a path, which the page created itself; the others belong to
// their owners elsewhere.
KedvoUiTdcInsert::~KedvoUiTdcInsert() {
    for (int i = 0; i < m_databases.length(); ++i) {
        if (!m_paths[i].IsEmpty())
            delete m_databases[i];
    }
}

void KedvoUiTdcInsert::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_SOURCE_DATABASES, m_sourceList);
    DDX_Control(pDX, IDC_KEDVO_DESTINATION_DATABASES, m_destinationList);
    DDX_Control(pDX, IDC_KEDVO_SOURCE_BLOCKS, m_sourceBlockCombo);
    DDX_Text(pDX, IDC_KEDVO_INSERT_BLOCK_NAME, m_insertBlockName);
    DDX_Text(pDX, IDC_KEDVO_TRANSFER_BLOCK_NAME, m_transferBlockName);
    DDX_Check(pDX, IDC_KEDVO_PRESERVE_SOURCE, m_preserveSource);
    DDX_Check(pDX, IDC_KEDVO_SAVE_RESULT, m_saveResult);
}

BOOL KedvoUiTdcInsert::OnInitDialog() {
    CPxUiTabChildDialog::OnInitDialog();
    // These get an empty path, which keeps the page from deleting them.
    for (PxDbDatabase* database : pxdbActiveDatabaseArray())
        addEntry(database, CString());
    m_sourceList.SetCurSel(0);
    m_destinationList.SetCurSel(0);
    // Needs the source row selected above, since sourceDatabase() reads it from the list box.
    KedvoTransDbSteps::fillBlockNames(m_blockNames, m_sourceBlockCombo, sourceDatabase());
    applySourceDestinationRule();
    return TRUE;
}

// Appends to both arrays and both list boxes in one go. With two entries present, the new one
// becomes index 2 in all four, which holds only while the boxes do not sort.
void KedvoUiTdcInsert::addEntry(PxDbDatabase* database, const CString& path) {
    m_databases.append(database);
    m_paths.Add(path);
    KedvoTransDbSteps::addDatabaseText(m_sourceList, database);
    KedvoTransDbSteps::addDatabaseText(m_destinationList, database);
}

// Gives -1 when no row is selected, so callers must test the result before they index with it.
int KedvoUiTdcInsert::sourceIndex() const {
    const int index = m_sourceList.GetCurSel();
    return index >= 0 && index < m_databases.length() ? index : -1;
}

PxDbDatabase* KedvoUiTdcInsert::sourceDatabase() const {
    const int index = sourceIndex();
    return index >= 0 ? m_databases[index] : nullptr;
}

PxDbDatabase* KedvoUiTdcInsert::destinationDatabase() const {
    const int index = m_destinationList.GetCurSel();
    return index >= 0 && index < m_databases.length() ? m_databases[index] : nullptr;
}

// Inserting a database into itself is ruled out by disabling the buttons. Two missing selections
// also compare equal, and so disable them too.
void KedvoUiTdcInsert::applySourceDestinationRule() {
    const bool differ = sourceDatabase() != destinationDatabase();
    for (int id : {IDC_KEDVO_INSERT_DATABASE, IDC_KEDVO_INSERT_AS_BLOCK, IDC_KEDVO_TRANSFER_BLOCK})
        GetDlgItem(id)->EnableWindow(differ);
}

void KedvoUiTdcInsert::OnSourceChanged() {
    KedvoTransDbSteps::fillBlockNames(m_blockNames, m_sourceBlockCombo, sourceDatabase());
    applySourceDestinationRule();
}

// A cleared check box is honoured only for a drawing read from a file, where the result is false.
// For a database with an empty path the user is warned and the result is true, so the insert
// leaves that source usable.
bool KedvoUiTdcInsert::preserveSource() {
    UpdateData(TRUE);
    const int index = sourceIndex();
    if (!m_preserveSource && index >= 0 && m_paths[index].IsEmpty()) {
        AfxMessageBox("Ignoring setting of \"Preserve source database\" since destroying\na "
                      "database associated with a Document would be harsh.",
                      MB_ICONWARNING);
        return true;
    }
    return m_preserveSource != FALSE;
}

bool KedvoUiTdcInsert::isValidBlockName(const CString& name) const {
    if (pxdbSNValid(name, false))
        return true;
    CString message;
    message.Format("%s is not a valid block name.", name.GetString());
    AfxMessageBox(message, MB_ICONWARNING);
    return false;
}

void KedvoUiTdcInsert::OnInsert() {
    insertAndReport(
        [](PxDbDatabase* destination, PxDbDatabase* source, bool preserve) {
            // The status of the inner insert is passed out through the wrapper to
            // insertAndReport().
            return KedvoTransDbSteps::withOriginalXrefSymbols(destination, source, [&] {
                return destination->insert(PxGeMatrix3d::kIdentity, source, preserve);
            });
        },
        false);
}

void KedvoUiTdcInsert::OnInsertAsBlock() {
    UpdateData(TRUE);
    if (!isValidBlockName(m_insertBlockName))
        return;
    // The copy keeps the name that was just checked: preserveSource() reads the controls into the
    // members again before the function below runs.
    const CString name = m_insertBlockName;
    insertAndReport(
        [&](PxDbDatabase* destination, PxDbDatabase* source, bool preserve) {
            PxDbObjectId blockId;
            return destination->insert(blockId, name, source, preserve);
        },
        false);
}

// Takes the source name from the combo's row through m_blockNames and the new name from the edit
// field; just the new name needs checking, as the other one is picked from a list.
void KedvoUiTdcInsert::OnTransfer() {
    UpdateData(TRUE);
    CString sourceName;
    PxDbObjectId sourceBlockId;
    const int selected = m_sourceBlockCombo.GetCurSel();
    if (selected < 0 || !m_blockNames.getAt(selected, sourceName, sourceBlockId))
        return;
    if (!isValidBlockName(m_transferBlockName))
        return;
    const CString destinationName = m_transferBlockName;
    insertAndReport(
        [&](PxDbDatabase* destination, PxDbDatabase* source, bool preserve) {
            PxDbObjectId blockId;
            return destination->insert(blockId, sourceName, destinationName, source, preserve);
        },
        true);
}

// Runs an insert under lock and reports how it went. The source is locked only if lockSource is
// set, as OnTransfer() does. A missing database or a failed lock ends it before anything is
// inserted.
void KedvoUiTdcInsert::insertAndReport(
    const std::function<Vstl::ErrorStatus(PxDbDatabase*, PxDbDatabase*, bool)>& insert,
    bool lockSource) {
    const int index = sourceIndex();
    PxDbDatabase* source = sourceDatabase();
    PxDbDatabase* destination = destinationDatabase();
    if (source == nullptr || destination == nullptr)
        return;
    Vstl::ErrorStatus es = Vstl::eOk;
    // Declared outside the block because the decision to reopen the source is made after the locks
    // are gone.
    bool preserve = true;
    {
        // The inner block ends the life of both lock objects before reopenConsumedSource() deletes
        // the source that one of them was built on.
        KedvoDocLockWrite destinationLock(destination);
        KedvoDocLockWrite sourceLock(source);
        if (destinationLock.lockAndSetCurrent() != Vstl::eOk)
            return;
        if (lockSource && sourceLock.lock() != Vstl::eOk)
            return;
        preserve = preserveSource();
        es = insert(destination, source, preserve);
        if (es != Vstl::eOk)
            KedvoTransDbSteps::alertFailure("Insert failed: %s", es);
        else
            KedvoTransDbSteps::showResult(destination, this, "Inserted Database", m_saveResult);
    }
    // For example, a file drawing inserted with the box cleared is reopened; the same drawing with
    // the box checked, or after a failed insert, is left alone.
    if (es == Vstl::eOk && !preserve && !m_paths[index].IsEmpty())
        reopenConsumedSource(index);
}

// The insert took the source's objects: the drawing is read from its file again.
void KedvoUiTdcInsert::reopenConsumedSource(int index) {
    // From here until the slot is refilled or removed it holds a dead pointer, so nothing may look
    // the entry up in between.
    delete m_databases[index];
    auto* reopened = new PxDbDatabase(false, false);
    if (Vstl::ErrorStatus es = reopened->readDwgFile(m_paths[index]); es != Vstl::eOk) {
        delete reopened;
        CString message;
        message.Format("ERROR: could not reopen drawing file: %s", vstlErrorStatusText(es));
        AfxMessageBox(message, MB_ICONWARNING);
        removeEntry(index);
        // Deleting the selected row leaves no selection. Both lists go back to the first row, and
        // OnSourceChanged() is called by hand because SetCurSel() sends no notice.
        m_sourceList.SetCurSel(0);
        m_destinationList.SetCurSel(0);
        OnSourceChanged();
        return;
    }
    // Reusing the slot keeps the path and both list rows valid.
    m_databases[index] = reopened;
}

// Removes the entry from both arrays and both lists, so that later entries move down together:
// without index 1, the old index 2 becomes 1 everywhere. The database is not deleted here; the
// caller has to have done that.
void KedvoUiTdcInsert::removeEntry(int index) {
    m_databases.removeAt(index);
    m_paths.RemoveAt(index);
    m_sourceList.DeleteString(static_cast<UINT>(index));
    m_destinationList.DeleteString(static_cast<UINT>(index));
}

void KedvoUiTdcInsert::OnAddExternalDrawing() {
    PxResBuf result{};
    if (pxedGetFileD("Drawing File", nullptr, "dwg", 2, &result) != PxEd::kNormal)
        return;
    // The text is copied into the CString before the buffer that came with the result is released.
    const CString path = result.resval.string;
    pxutDelBuffer(result.resval.string);
    // Entries with an empty path cannot match a chosen file, so this finds just drawings added
    // here earlier.
    for (INT_PTR i = 0; i < m_paths.GetSize(); ++i) {
        if (m_paths[i] == path) {
            AfxMessageBox("That DWG file is already in the list.", MB_ICONWARNING);
            return;
        }
    }
    auto* database = new PxDbDatabase(false, false);
    if (Vstl::ErrorStatus es = database->readDwgFile(path); es != Vstl::eOk) {
        CString message;
        message.Format("ERROR: could not read DWG file: %s", vstlErrorStatusText(es));
        AfxMessageBox(message, MB_ICONWARNING);
        delete database;
        return;
    }
    // Reached only after a successful read; the path that goes with the entry makes the page the
    // owner of the database.
    addEntry(database, path);
}
